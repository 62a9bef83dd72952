#pragma once

#include "foundation/contracts/Story.h"
#include "framework/modals/Dialog.h"
#include "story/tutorial/TutorialView.h"

namespace Kettlemoor
{
class IDishWashController;
class IFoodEventHandler;
class IFoodManager;
class IFoodMasterDataRepository;
class IGameManager;
class IRecipe;
class IRecipeDetail;
class IRecipeManager;
class RecipeDetailRepository;

// The parts of the shop that the tutorial watches and works.
struct TutorialShop
{
    IGameManager& gameManager;
    IRecipe& recipe;
    IRecipeDetail& recipeDetail;
    RecipeDetailRepository& recipeDetailRepository;
    IRecipeManager& recipeManager;
    const IFoodMasterDataRepository& foods;
    IFoodEventHandler& foodEventHandler;
    IFoodManager& foodManager;
    IDishWashController& dishWash;
};

using TutorialPresenter = Presenter<TutorialView>;

// The couple take a new player through one guest's visit. A step ends with its panel's next button, or with the
// event that it waits for; the panels let through only the taps that keep those events in order.
class Tutorial : public Dialog<TutorialPresenter>
{
public:
    static constexpr int foodId = 1;

    Tutorial(DialogContext& context, TutorialChecker& checker, const TutorialShop& shop, ILogger& logger);

    Task<> Begin() override { return m_Presenter.Open(m_NextStep); }
    void Tick(float deltaTime) override;

    // That step has ended.
    void Next(TutorialStep step);
    void NextStory() { Show(TutorialStep::Info); }

private:
    void Connect(TutorialView& view) override;
    void OnBack() override {}
    bool IsInterrupted() const;
    Task<> NextWhenUndisturbed(TutorialStep step);

    template <class T>
    void EndOn(Observable<T>& event, TutorialStep step);
    template <class T>
    void EndOnFirst(Observable<T>& event, TutorialStep step, Owner& subscription);

    void Show(TutorialStep step);
    const FoodMasterData& Food() const;
    void OpenFoodDetail(TutorialStep waitStep);
    void CookAndReopen();
    Task<> CookAgain();

    TutorialChecker& m_Checker;
    const TutorialShop m_Shop;
    ILogger& m_Logger;

    // Follows every step, so that reopening never puts back a panel that has been passed meanwhile.
    TutorialStep m_NextStep = TutorialStep::Story;
    bool m_IsAside = false;
    Owner m_RecipeDetailDisposable;
    Owner m_CookEndDisposable;
};
}
