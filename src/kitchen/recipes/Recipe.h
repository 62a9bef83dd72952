/*
 * Declares the recipe book dialog, which shows the recipes and leads on to the detail and
 * completion pages. Others see it through IRecipe, whose onOpen tells them when the opening is
 * done. OnBack and Dismiss are overridden apart because they close different amounts.
 */
#pragma once

#include "foundation/contracts/Story.h"
#include "framework/modals/Dialog.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/recipes/RecipeView.h"

namespace Kettlemoor
{
class IInterstitialChecker;
class IStaminaController;
class PlayerDataController;

using RecipePresenter = Presenter<RecipeView>;

// The recipe book. Choosing a food opens its page on top.
class Recipe : public Dialog<RecipePresenter>, public IRecipe
{
public:
    // Holds references only. The dialog copies the struct, so the struct itself may be temporary,
    // but the objects it names must outlive the dialog.
    struct Collaborators
    {
        const PlayerDataController& playerDataController;
        const IStaminaController& staminaController;
        RecipeManager& recipeManager;
        RecipeDetailRepository& detailRepository;
        IFoodManager& foodManager;
        const IFoodStocker& foodStocker;
        IInterstitialChecker& interstitialChecker;
        ITutorialChecker& tutorialChecker;
    };

    Recipe(DialogContext& context, const Collaborators& collaborators, ILocalizeController& localizeController);

    Observable<>& onOpen() override { return m_OnOpen; }

    Task<> Begin() override;
    Task<> Close() override;

private:
    void Connect(RecipeView& view) override;
    void OnBack() override;
    void Dismiss() override;

    Task<> OnOpened();
    void OpenDetail(const FoodMasterData& food);
    void ShowProgress(const FoodMasterData& food);

    Collaborators m_With;
    ILocalizeController& m_LocalizeController;
    // Published at the end of OnOpened, after any completion page has been pushed.
    Subject<> m_OnOpen;
};
}
