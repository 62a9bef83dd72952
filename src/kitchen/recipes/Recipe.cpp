/*
 * Runs the recipe book: it creates the view, fills it from the recipe, player, stock and stamina
 * data, and opens it. A chosen food is handed to the detail page through the detail repository.
 * The end of cooking refreshes that food's progress while the book is up.
 */
#include "kitchen/recipes/Recipe.h"

#include "foundation/contracts/Services.h"
#include "foundation/data/SoundNameKeys.h"
#include "foundation/player/IStaminaController.h"
#include "foundation/player/PlayerDataController.h"

namespace Kettlemoor
{
Recipe::Recipe(DialogContext& context, const Collaborators& collaborators, ILocalizeController& localizeController)
    : Dialog(context, ModalIndex::Recipe, "RecipeView"), m_With(collaborators), m_LocalizeController(localizeController)
{
}

Task<> Recipe::Begin()
{
    // The cells bind their food names to this table, so it is loaded before Init builds them.
    co_await m_LocalizeController.PreloadTable("Food");
    co_await m_Presenter.CreateView();
    m_Presenter.view()->Init(m_With.recipeManager.CreateViewDataList(), m_With.recipeManager.CheckComplete(),
                             m_With.playerDataController.playerData(), m_With.foodStocker.stockList(),
                             m_With.staminaController.staminaData().m_Stamina);
    co_await m_Presenter.Open();
}

Task<> Recipe::Close()
{
    co_await m_Presenter.Close();
    // Runs only after the book has finished closing.
    m_With.interstitialChecker.Check();
}

void Recipe::Connect(RecipeView& view)
{
    view.onOpen().Subscribe(*this, [this] { OnOpened().Forget(); });
    view.onOpenDetail().Subscribe(*this, [this](const FoodMasterData& food) { OpenDetail(food); });
    // Tied to the view, unlike the others, because ShowProgress reaches into it.
    m_With.foodManager.onCookEnd().Subscribe(view, [this](const FoodMasterData& food) { ShowProgress(food); });
    view.onComplete().Subscribe(*this, [this] {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        m_Changer.Push(ModalIndex::RecipeComplete);
    });
}

// The back key closes the book alone; the close button closes every dialog.
void Recipe::OnBack()
{
    if (!m_With.tutorialChecker.isTutorial)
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
    if (m_With.recipeManager.CheckComplete() && !m_With.recipeManager.foodComplete())
    {
        // Set before the wait, so that opening the book again meanwhile does not queue a second
        // celebration.
        m_With.recipeManager.SetFoodComplete(true);
        co_await WaitUntil([this] { return IsOnTop(); });
        m_Changer.Push(ModalIndex::RecipeComplete);
    }
    m_OnOpen.Publish();
}

void Recipe::OpenDetail(const FoodMasterData& food)
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_With.recipeManager.SetNewFlag(food);
    ShowProgress(food);
    // The repository is filled before the push, so that the page finds its food there.
    m_With.detailRepository.Set(food, m_With.foodManager.CheckAddEnable(food));
    m_Changer.Push(ModalIndex::RecipeDetail);
}

void Recipe::ShowProgress(const FoodMasterData& food)
{
    m_Presenter.view()->UpdateProgress(m_With.recipeManager.GetSaveData(food.m_Id));
}
}
