/*
 * Fills a food's page from its master data, its saved progress and the player's means. Set does it
 * in one pass, leaving the level part to ShowLevel and the button with its three notices to
 * SetEnterButtonInteracable.
 */
#include "kitchen/recipes/RecipeDetailView.h"

#include "engine/core/Log.h"
#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
RecipeDetailView::~RecipeDetailView()
{
    Engine::Log::Debug("Dispose");
}

void RecipeDetailView::Set(const RecipeViewData& viewData, bool enableStock, const PlayerData& playerData, int stamina,
                           bool isFever)
{
    const FoodMasterData& food = viewData.m_MasterData;
    LoadUtility::LoadFoodIcon(m_Icon, food.m_Id);
    m_FoodName.Bind("Food", food.m_NameKey);
    m_Explain.Bind("Food", food.m_ExplainKey);
    // The index is compared with the rank, so a rank of 3 lights nodes 0, 1 and 2 and puts out the
    // rest.
    for (int star = 0; star < std::ssize(m_RankList); ++star)
        m_RankList[star]->SetActive(star < food.m_Rank);
    ShowLevel(viewData.m_SaveData);
    m_CookCount.SetText(Format(m_LocalizeController.GetEntry("UI", "STR_COOK_WINDOW_NUMBER"), food.m_CookCount));
    m_Cost.SetText(std::to_string(food.m_Cost));
    m_Stamina.SetText(std::to_string(food.m_Stamina));
    SetEnterButtonInteracable(playerData, enableStock, food, stamina, isFever);
}

void RecipeDetailView::SetEnterButtonInteracable(const PlayerData& playerData, bool enableStock,
                                                 const FoodMasterData& foodData, int stamina, bool isFever)
{
    // Having exactly the cost is enough, and a fever waives both checks.
    const bool hasCoin = isFever || playerData.m_Coin >= foodData.m_Cost;
    const bool hasStamina = isFever || stamina >= foodData.m_Stamina;
    m_EnterButton.SetInteractable(enableStock && hasCoin && hasStamina);
    // At most one notice shows, the first that applies in the order room, coins, stamina. With a
    // free slot, 50 coins against a cost of 80 and too little stamina, only the coin notice
    // appears.
    m_NoRoomText.SetActive(!enableStock);
    m_NoCoinText.SetActive(enableStock && !hasCoin);
    m_NoStaminaText.SetActive(enableStock && hasCoin && !hasStamina);
}

void RecipeDetailView::ShowLevel(const FoodSaveData& progress)
{
    m_LevelMax.SetActive(progress.isLevelMax());
    // The level label and the maximum mark exclude each other; the label's text is still set while
    // it is hidden.
    m_Level.SetActive(!progress.isLevelMax());
    m_Level.SetText(Format(m_LocalizeController.GetEntry("UI", "STR_COOK_WINDOW_LV"), progress.m_Level));
    m_NextLevel.SetText(Format("{0}/{1}", progress.countInLevel(), progress.nextMaxCount()));
    m_NextLevelGauge.fillAmount = progress.levelProgress();
}
}
