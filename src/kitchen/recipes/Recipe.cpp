#include "kitchen/recipes/Recipe.h"

#include "foundation/contracts/Services.h"
#include "foundation/data/SoundNameKeys.h"
#include "foundation/player/IStaminaController.h"
#include "foundation/player/PlayerDataController.h"

namespace Kettlemoor
{
Recipe::Recipe(DialogContext& context, const Collaborators& collaborators, ILocalizeController& localizeController)
    : Dialog(context, ModalIndex::Recipe, "RecipeView"), m_PlayerDataController(collaborators.playerDataController),
      m_StaminaController(collaborators.staminaController), m_RecipeManager(collaborators.recipeManager),
      m_DetailRepository(collaborators.detailRepository), m_FoodManager(collaborators.foodManager),
      m_FoodStocker(collaborators.foodStocker), m_InterstitialChecker(collaborators.interstitialChecker),
      m_TutorialChecker(collaborators.tutorialChecker), m_LocalizeController(localizeController)
{
}

Task<> Recipe::Begin()
{
    co_await m_LocalizeController.PreloadTable("Food");
    co_await m_Presenter.CreateView();
    m_Presenter.view()->Init(m_RecipeManager.CreateViewDataList(), m_RecipeManager.CheckComplete(),
                             m_PlayerDataController.playerData(), m_FoodStocker.stockList(),
                             m_StaminaController.staminaData().m_Stamina);
    co_await m_Presenter.Open();
}

Task<> Recipe::Close()
{
    co_await m_Presenter.Close();
    m_InterstitialChecker.Check();
}

void Recipe::Connect(RecipeView& view)
{
    view.onOpen().Subscribe(*this, [this] { OnOpened().Forget(); });
    view.onOpenDetail().Subscribe(*this, [this](const FoodMasterData& food) { OpenDetail(food); });
    view.onComplete().Subscribe(*this, [this] {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        m_Changer.Push(ModalIndex::RecipeComplete);
    });
}

// The back key closes the book alone; the close button closes every dialog.
void Recipe::OnBack()
{
    if (!m_TutorialChecker.isTutorial)
        Dialog::Dismiss();
}

void Recipe::Dismiss()
{
    m_AudioPlayer.Sound(SoundNameKeys::seCancel);
    m_Changer.Change(Pendral::ModalDefine::emptyIndex);
}

// A complete book is celebrated unasked, once.
Task<> Recipe::OnOpened()
{
    if (m_RecipeManager.CheckComplete() && !m_RecipeManager.foodComplete())
    {
        m_RecipeManager.SetFoodComplete(true);
        co_await WaitUntil([this] { return IsOnTop(); });
        m_Changer.Push(ModalIndex::RecipeComplete);
    }
    m_OnOpen.Publish();
}

void Recipe::OpenDetail(const FoodMasterData& food)
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_RecipeManager.SetNewFlag(food);
    m_DetailRepository.Set(food, m_FoodManager.CheckAddEnable(food));
    m_Changer.Push(ModalIndex::RecipeDetail);
}
}
