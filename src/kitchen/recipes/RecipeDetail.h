/*
 * Ties a food's page to the player's coins and stamina and to the kitchen. Control goes from
 * Begin, which fills and opens the view, through the button bound in Connect to Make, while onOpen
 * and onClose tell others when the presenter has finished opening or closing.
 */
#pragma once

#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Story.h"
#include "framework/modals/Dialog.h"
#include "kitchen/recipes/RecipeDetailView.h"

namespace Kettlemoor
{
class IStaminaController;
class PlayerDataController;

using RecipeDetailPresenter = Presenter<RecipeDetailView>;

// A food's page, from which a batch is paid for and ordered. In the tutorial, cooking is the only way out of it.
class RecipeDetail : public Dialog<RecipeDetailPresenter>, public IRecipeDetail
{
public:
    // Holds references only, so copying it into m_With copies none of the objects: each must
    // outlive the dialog.
    struct Collaborators
    {
        PlayerDataController& playerDataController;
        IStaminaController& staminaController;
        IRecipeManager& recipeManager;
        const RecipeDetailRepository& repository;
        IFoodEventHandler& foodEventHandler;
        IFeverChecker& feverChecker;
        ITutorialChecker& tutorialChecker;
    };

    RecipeDetail(DialogContext& context, const Collaborators& collaborators, ILocalizeController& localizeController);

    Observable<>& onOpen() override { return m_OnOpen; }
    Observable<>& onClose() override { return m_OnClose; }

    Task<> Begin() override;
    Task<> Close() override;

private:
    void Connect(RecipeDetailView& view) override;
    void Dismiss() override;

    // Checks nothing itself: it relies on the button having been enabled or disabled when the page
    // opened.
    void Make();

    Collaborators m_With;
    ILocalizeController& m_LocalizeController;
    Subject<> m_OnOpen;
    Subject<> m_OnClose;
};
}
