/*
 * Runs the page of the food held in the repository. Begin gathers what the view needs and opens
 * it, Connect ties the view's enter button to Make, and Make pays, orders the batch and leaves the
 * page. Dismiss is the other way out, and it does nothing during the tutorial.
 */
#include "kitchen/recipes/RecipeDetail.h"

#include "foundation/data/SoundNameKeys.h"
#include "foundation/player/IStaminaController.h"
#include "foundation/player/PlayerDataController.h"

namespace Kettlemoor
{
RecipeDetail::RecipeDetail(DialogContext& context, const Collaborators& collaborators,
                           ILocalizeController& localizeController)
    : Dialog(context, ModalIndex::RecipeDetail, "RecipeDetailView"), m_With(collaborators),
      m_LocalizeController(localizeController)
{
}

Task<> RecipeDetail::Begin()
{
    // The view binds the food's name and explanation from this table, so it is loaded before the
    // page opens.
    co_await m_LocalizeController.PreloadTable("Food");
    co_await m_Presenter.Open(m_With.recipeManager.CreateViewData(m_With.repository.Get()),
                              m_With.repository.enableStock(), m_With.playerDataController.playerData(),
                              m_With.staminaController.CreateViewData().m_Stamina, m_With.feverChecker.IsFever());
    m_OnOpen.Publish();
}

Task<> RecipeDetail::Close()
{
    co_await m_Presenter.Close();
    m_OnClose.Publish();
}

void RecipeDetail::Connect(RecipeDetailView& view)
{
    view.onEnterObserve().Subscribe(*this, [this] { Make(); });
}

void RecipeDetail::Dismiss()
{
    // Make leaves through the changer and not through here, so an order can still end the page in
    // the tutorial.
    if (!m_With.tutorialChecker.isTutorial)
        Dialog::Dismiss();
}

// A fever spares the stamina, but takes whatever coins there are.
void RecipeDetail::Make()
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    const FoodMasterData food = m_With.repository.Get();
    m_With.playerDataController.UpdateFromFoodData(food);
    m_With.staminaController.Use(food);
    m_With.foodEventHandler.Cook(food);
    m_Changer.Change(Pendral::ModalDefine::emptyIndex);
}
}
