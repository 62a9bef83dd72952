/*
 * Runs the workbench dialog: it passes choices from the pickers to the workbench, takes payment
 * for an attempt and shows the verdict. Begin resets the workbench before the view opens, and
 * Close clears it again. Choosing an ingredient takes two steps, with the slot remembered when the
 * picker is opened and filled when the picker reports back. m_Result stays Empty until an attempt
 * has been judged, and the back key goes by it.
 */
#include "ramen/create/CreateRamenModal.h"

#include "foundation/contracts/Game.h"
#include "foundation/contracts/Services.h"
#include "foundation/data/SoundNameKeys.h"
#include "ramen/create/CreateRamenManager.h"
#include "ramen/hint/RamenHintController.h"
#include "ramen/pickers/BaseRamenRecipeModal.h"
#include "ramen/pickers/IngredientModal.h"
#include "ramen/requests/RequestRamenManager.h"

namespace Kettlemoor
{
namespace
{
// The cook praises the half that was right.
const char* CommentKey(CreateRamenResult result)
{
    switch (result)
    {
    case CreateRamenResult::Success:
        return "STR_CREATE_RAMEN_SUCCESS_COMMENT_GOOD";
    case CreateRamenResult::FailureRamen:
        return "STR_CREATE_RAMEN_FAILED_COMMENT_GUZAI_GOOD";
    case CreateRamenResult::FailureIngredient:
        return "STR_CREATE_RAMEN_FAILED_COMMENT_RAMEN_GOOD";
    case CreateRamenResult::FailureDifferent:
        return "STR_CREATE_RAMEN_FAILED_COMMENT_NOTBAD";
    // FailureAll lands here. Empty would too, but CheckCreateAnswer never returns it.
    default:
        return "STR_CREATE_RAMEN_FAILED_COMMENT_BAD";
    }
}
}

CreateRamenModal::CreateRamenModal(DialogContext& context, Collaborators collaborators)
    : Dialog(context, ModalIndex::CreateRamen, "CreateRamenView"), m_With(collaborators)
{
    // The pickers are subscribed to once for the dialog and not for each view, so a choice may
    // arrive while there is no view. ShowChoice allows for that.
    m_With.basePicker.onSelect().Subscribe(*this, [this](int baseRamenId) {
        m_With.workbench.SetBaseRamenID(baseRamenId);
        ShowChoice();
    });
    m_With.ingredientPicker.onSelectIngredient().Subscribe(
        *this, [this](const IngredientData& ingredient) { PutIngredient(ingredient); });
}

Task<> CreateRamenModal::Begin()
{
    m_Result = CreateRamenResult::Empty;
    CreateRamenManager& workbench = m_With.workbench;
    // The reset has to come before the opening, because it sizes the slot list that the view is
    // given.
    workbench.ResetSelectedData();
    co_await m_Presenter.Open(workbench.GetCreateRamenData(), workbench.selectedIngredientList(),
                              workbench.requestRamenData());
    // Started without being awaited, so that Begin can finish while the help waits for the dialog
    // to be on top.
    if (!m_With.helpChecker.isFinishFirstRamenCreate)
        ShowFirstHelp().Forget();
}

void CreateRamenModal::Tick(float)
{
    if (View* const view = m_Presenter.view())
        view->UpdateRamenCreatePoint(m_With.createPoints.CreateViewData());
}

Task<> CreateRamenModal::Close()
{
    // This is not a coroutine, so the choices are dropped as soon as Close is called, before the
    // base begins its own closing.
    m_With.workbench.ClearSelectedData();
    return Dialog::Close();
}

void CreateRamenModal::Connect(View& view)
{
    view.onCreate().Subscribe(*this, [this] { Create(); });
    view.onCancel().Subscribe(*this, [this] { Cancel(); });
    view.onOpenBaseRamen().Subscribe(*this, [this] { Push(ModalIndex::BaseRamen); });
    view.onOpenRamenHint().Subscribe(*this, [this] { Push(ModalIndex::RamenHint); });
    view.onOpenHelp().Subscribe(*this, [this] { Push(ModalIndex::RamenHelp); });
    view.onSelectIngredient().Subscribe(*this, [this](int slot) { PickIngredient(slot); });
    view.onRecipeCreate().Subscribe(*this, [this] { GoOnFromResult(); });
    // Tied to the view and not to the dialog, because the lambda holds the view by reference and
    // must not outlive it.
    m_With.createPoints.onFullRecover().Subscribe(view, [&view] { view.FullRecoverRamenCreatePoint(); });
}

// The key does what the screen's own way out does.
void CreateRamenModal::OnBack()
{
    // Before an attempt the key goes back to the requests, after a success it goes on to the
    // recipe, and after a failure it closes the dialog.
    if (m_Result == CreateRamenResult::Empty)
        Cancel();
    else if (m_Result == CreateRamenResult::Success)
        GoOnFromResult();
    else
        Dismiss();
}

void CreateRamenModal::Dismiss()
{
    Dialog::Dismiss();
    m_With.interstitial.Check();
}

// A push is ignored until the change that is opening this dialog has finished.
Task<> CreateRamenModal::ShowFirstHelp()
{
    co_await WaitUntil([this] { return IsOnTop(); });
    // Goes straight to the changer, since Push would play a click that nobody made.
    m_Changer.Push(ModalIndex::RamenHelp);
}

void CreateRamenModal::Push(ModalIndex index)
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_Changer.Push(index);
}

void CreateRamenModal::PickIngredient(int slot)
{
    const int lastSlot = static_cast<int>(m_With.workbench.selectedIngredientList().size()) - 1;
    // With three slots, a slot of 5 becomes 2. With none, lastSlot is -1 and the outer max gives
    // 0, which PutIngredient then turns away because 0 is not below a size of 0.
    m_IngredientetIndex = static_cast<std::size_t>(std::max(0, std::min(slot, lastSlot)));
    Push(ModalIndex::Ingredient);
}

void CreateRamenModal::PutIngredient(const IngredientData& ingredient)
{
    std::vector<IngredientData>& slots = m_With.workbench.selectedIngredientList();
    if (m_IngredientetIndex >= slots.size())
        return;
    slots[m_IngredientetIndex] = ingredient;
    ShowChoice();
}

void CreateRamenModal::ShowChoice()
{
    View* const view = m_Presenter.view();
    if (!view)
        return;
    CreateRamenManager& workbench = m_With.workbench;
    // Everything is redrawn after either kind of choice, because an ingredient can change the
    // picture of the soup as well as its own slot.
    view->SetIngredientList(workbench.selectedIngredientList());
    view->SetBaseRamen(workbench.selectedBaseRamenData().m_FoodId, workbench.GetBaseRamenImage());
    view->EnableCreate(workbench.CheckEnabelCreate());
}

void CreateRamenModal::Create()
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    const RequestRamenData& request = m_With.workbench.requestRamenData();
    // Having exactly the price is enough: 3 points pay for a request that needs 3.
    if (m_With.createPoints.ramenCreatePointData().m_RamenCreatePoint < request.m_NeedPoint)
        return OfferRefill();

    // The points go before the verdict is known, so a wrong attempt costs as much as a right one.
    m_With.createPoints.Use(request);
    m_Result = m_With.workbench.CheckCreateAnswer();
    if (m_Result == CreateRamenResult::Success)
        Succeed();
    else
        Fail();
}

void CreateRamenModal::OfferRefill()
{
    if (!m_With.adManager.CheckEnableRewardMovie())
        return;
    // The flag is raised before the push, so that it is already set when the reward dialog opens.
    m_With.rewardChecker.SetIsRamenCreatePointReward(true);
    m_Changer.Push(ModalIndex::Reward);
}

void CreateRamenModal::Succeed()
{
    const int foodId = m_With.workbench.GetCreateRamenData().m_AddFoodId;
    // The ramen is recorded before the result is played, so it does not depend on the animation
    // being watched to its end.
    m_With.requests.AddCreatedRamen(m_With.workbench.requestRamenData().m_Id, foodId);

    const std::string name = m_With.localize.GetEntry("Food", FoodMasterData::NameKeyOf(foodId));
    const std::string comment = Format(m_With.localize.GetEntry("UI", CommentKey(m_Result)), name);
    m_Presenter.view()->SetResult(m_Result, comment, foodId).Forget();
}

void CreateRamenModal::Fail()
{
    const int hintPoints = m_With.workbench.GetCreateRamenData().m_HintPoint;
    m_With.information.PlayRamenHintPoint(
        Format(m_With.localize.GetEntry("UI", "STR_CREATE_RAMEN_FAILED_HELP_GET"), hintPoints));
    m_With.hints.AddPoint(hintPoints);

    const std::string comment = m_With.localize.GetEntry("UI", CommentKey(m_Result));
    // A failure has no dish to show, so the empty id is passed. The result view loads a dish only
    // for a success.
    m_Presenter.view()->SetResult(m_Result, comment, FoodMasterData::emptyId).Forget();
}

void CreateRamenModal::Cancel()
{
    m_AudioPlayer.Sound(SoundNameKeys::seCancel);
    m_Changer.Change(ModalIndex::RequestRamen);
}

void CreateRamenModal::GoOnFromResult()
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    // After a success this only publishes the dish, and opening its recipe is left to whoever
    // listens. After a failure the player returns to the requests.
    if (m_Result == CreateRamenResult::Success)
        m_With.workbench.OpenRecipeDetail();
    else
        m_Changer.Change(ModalIndex::RequestRamen);
}
}
