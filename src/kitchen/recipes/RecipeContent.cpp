/*
 * Turns a recipe record into a cell of the list. Init stores the id and type, then sets the icons,
 * the lock state, the prices, the level and the needed foods. It sets each part both ways, so a
 * cell can be filled again. Clicks on the cell and on its needed foods leave by the same
 * observable, and a listener gets only an id.
 */
#include "kitchen/recipes/RecipeContent.h"

#include "foundation/FoodTypeFilter.h"
#include "foundation/LoadUtility.h"
#include "foundation/data/PlayerData.h"
#include "kitchen/recipes/NeedFoodView.h"

namespace Kettlemoor
{
RecipeContent::RecipeContent(Node& node) : Component(node), m_NeedFood(AttachAll<NeedFoodView>("m_NeedFood"))
{
    m_MakeButton.onClickObserve().Subscribe(*this, [this] {
        // Hidden at once, without waiting for the cell to be filled again.
        m_NewIcon.SetActive(false);
        m_OnMakeObserve.Publish(m_FoodId);
    });
    for (NeedFoodView* need : m_NeedFood)
        m_OnMakeObserve.Relay(*this, need->onClick());
}

void RecipeContent::Init(const RecipeViewData& data, const PlayerData* playerData, int stamina, bool enableNeedFoodCook)
{
    const FoodMasterData& food = data.m_MasterData;
    m_FoodId = food.m_Id;
    m_Type = food.m_FoodType;
    GetNode().SetName(food.m_Name);
    SetName("Food", food.m_NameKey);
    LoadUtility::LoadFoodIcon(m_Image, food.m_Id);
    for (Node* icon : m_TypeIconList)
        icon->SetActive(FoodTypeOf(*icon) == m_Type);

    for (Node* part : m_OpenList)
        part->SetActive(data.m_Enable);
    for (Node* part : m_LockList)
        part->SetActive(!data.m_Enable);
    m_Image.color = data.m_Enable ? Engine::Color() : m_DisableImageColor;
    // A locked food never shows the mark, even if its saved flag is set.
    m_NewIcon.SetActive(data.m_Enable && data.m_SaveData.m_NewFlag);

    const std::string levelBaseString = m_LocalizeController.GetEntry("UI", "STR_COOK_MENU_LV");
    ShowPrices(food, playerData, stamina);
    ShowLevel(data.m_SaveData, levelBaseString);
    // Goes by the slots, not the data: with two slots and one needed food, the second gets a
    // default record, so nothing from an earlier Init stays in it.
    for (std::size_t index = 0; index < m_NeedFood.size(); ++index)
    {
        const auto need = index < data.m_NeedFoodList.size() ? data.m_NeedFoodList[index] : RecipeViewNeedFoodData();
        m_NeedFood[index]->Set(need, levelBaseString, enableNeedFoodCook);
    }
}

void RecipeContent::ShowPrices(const FoodMasterData& food, const PlayerData* playerData, int stamina)
{
    m_CoinArea.SetActive(playerData != nullptr);
    m_LifeArea.SetActive(playerData != nullptr);
    m_Cost.SetText(std::to_string(food.m_Cost));
    // Having exactly the cost is enough: at a cost of 100, 100 coins keep the default colour and
    // 99 turn it. Without a player the default colour is used.
    m_Cost.color = playerData && playerData->m_Coin < food.m_Cost ? m_LessColor : m_DefaultColor;
    m_Stamina.SetText(std::to_string(food.m_Stamina));
    // Compares the argument, so it works without the player's record.
    m_Stamina.color = stamina < food.m_Stamina ? m_LessColor : m_DefaultColor;
}

void RecipeContent::ShowLevel(const FoodSaveData& progress, std::string_view levelBaseString)
{
    m_LevelParent.SetActive(!progress.isLevelMax());
    m_LevelMax.SetActive(progress.isLevelMax());
    m_Level.SetText(Format(levelBaseString, progress.m_Level));
    m_Exp.SetText(Format("{0}/{1}", progress.countInLevel(), progress.nextMaxCount()));
    m_ExpGauge.fillAmount = progress.levelProgress();
}
}
