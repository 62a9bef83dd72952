#include "kitchen/recipes/RecipeDetail.h"

#include "foundation/data/SoundNameKeys.h"
#include "foundation/player/IStaminaController.h"
#include "foundation/player/PlayerDataController.h"

namespace Kettlemoor
{
RecipeDetail::RecipeDetail(DialogContext& context, const Collaborators& collaborators,
                           ILocalizeController& localizeController)
    : Dialog(context, ModalIndex::RecipeDetail, "RecipeDetailView"),
      m_PlayerDataController(collaborators.playerDataController), m_StaminaController(collaborators.staminaController),
      m_RecipeManager(collaborators.recipeManager), m_Repository(collaborators.repository),
      m_FoodEventHandler(collaborators.foodEventHandler), m_FeverChecker(collaborators.feverChecker),
      m_TutorialChecker(collaborators.tutorialChecker), m_LocalizeController(localizeController)
{
}

Task<> RecipeDetail::Begin()
{
    co_await m_LocalizeController.PreloadTable("Food");
    co_await m_Presenter.Open(m_RecipeManager.CreateViewData(m_Repository.Get()), m_Repository.enableStock(),
                              m_PlayerDataController.playerData(), m_StaminaController.CreateViewData().m_Stamina,
                              m_FeverChecker.IsFever());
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
    if (!m_TutorialChecker.isTutorial)
        Dialog::Dismiss();
}

// A fever spares the stamina, but takes whatever coins there are.
void RecipeDetail::Make()
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    const FoodMasterData food = m_Repository.Get();
    m_PlayerDataController.UpdateFromFoodData(food);
    m_StaminaController.Use(food);
    m_FoodEventHandler.Cook(food);
    m_Changer.Change(Pendral::ModalDefine::emptyIndex);
}
}
