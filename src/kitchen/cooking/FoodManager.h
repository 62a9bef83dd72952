#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
class ICreateRamenManager;
class IGameInformationController;
class IInterstitialChecker;
class RecipeManager;

// Runs the kitchen: it lets a batch onto the stove only if the stock will have room for it, stocks and counts the
// batches that are done, and opens a food's page from its stock slot.
class FoodManager : public IFoodManager, public Owner
{
public:
    struct Collaborators
    {
        IFoodEventHandler& eventHandler;
        IFoodCooker& cooker;
        IFoodStocker& stocker;
        RecipeManager& recipeManager;
        RecipeDetailRepository& detailRepository;
        IRecipeDetail& recipeDetail;
        ICreateRamenManager& createRamenManager;
        IGameInformationController& information;
        IInterstitialChecker& interstitialChecker;
    };

    FoodManager(const Collaborators& collaborators, IModalStateChanger& changer, ILogger& logger);

    Observable<FoodMasterData>& onCookEnd() override { return m_OnCookEnd; }
    bool CheckAddEnable(const FoodMasterData& foodMasterData) const override;

private:
    bool CheckEnableArea(const FoodMasterData& food) const;
    void Cook(const FoodMasterData& food);
    void OnCookEnd(const FoodMasterData& food);
    void OnStockClick(const FoodStock& stock);
    void OpenRecipeDetail(const FoodMasterData& food);

    Collaborators m_With;
    IModalStateChanger& m_Changer;
    ILogger& m_Logger;
    Subject<FoodMasterData> m_OnCookEnd;
    // Waits for the closing of a page that was opened from here.
    Owner m_RecipeDetailDisposable;
};
}
