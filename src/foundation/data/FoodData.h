#pragma once

#include "foundation/data/Enums.h"

#include <string>
#include <vector>

namespace Kettlemoor
{
// A food that must have reached a level before another can be cooked.
struct NeedFood
{
    int m_Id = -1;
    int m_Level = 0;

    bool operator==(const NeedFood&) const = default;
};

// A dish on the menu. The cost is paid once a batch; each portion sells for the cost plus the revenue.
struct FoodMasterData
{
    static constexpr int emptyId = -1;

    int m_Id = emptyId;
    std::string m_Name;
    std::string m_NameKey;
    FoodType m_FoodType = FoodType::Empty;
    std::vector<NeedFood> m_NeedFoodList;
    int m_Rank = 0;
    int m_Cost = 0;
    int m_Revenue = 0;
    int m_Stamina = 0;
    std::string m_Explain;
    std::string m_ExplainKey;
    int m_MotionId = 0;
    bool m_NeedRecipe = false;
    // Portions in a batch.
    int m_CookCount = 0;
    int m_CookTimeMillisecond = 0;
    float m_TableScale = 1;
    float m_StockScale = 1;
    float m_BubbleScale = 1;
    int m_OpenSort = 0;
    int m_UnopenSort = 0;

    // What an empty stock slot holds.
    static FoodMasterData Empty() { return {.m_Stamina = 2, .m_CookCount = 2, .m_CookTimeMillisecond = 100}; }
    // Its name's key in the table "Food", for those who have only the id.
    static std::string NameKeyOf(int foodId) { return "STR_FOOD_" + std::to_string(foodId); }

    bool operator==(const FoodMasterData&) const = default;
};

// The player's progress with one food. The level follows from the batches cooked.
struct FoodSaveData
{
    static constexpr int levelMax = 20;
    // Batches from the first level to the last.
    static constexpr int totalLevelUpCount = 109;

    int m_FoodId = 0;
    int m_Level = 1;
    int m_TotalCookCount = 0;
    // Batches still needed for the next level.
    int m_NextCount = 2;
    bool m_HasRecipe = false;
    bool m_NewFlag = true;

    static FoodSaveData From(int foodId, int totalCookCount);

    void SetTotalCookCount(int count);
    void AddCount();
    // Batches in the whole of the current level; 0 at the top.
    int nextMaxCount() const;
    bool isLevelMax() const { return nextMaxCount() == 0; }
    // The batches done in the current level, and their share of it; all of it at the top.
    int countInLevel() const { return nextMaxCount() - m_NextCount; }
    float levelProgress() const;

    bool operator==(const FoodSaveData&) const = default;
};

// A slot of cooked portions, all of one food.
struct FoodStock
{
    static constexpr int stockMax = 99;
    static constexpr int emptyFoodId = -1;

    // The effect id of the facility that provides the slot.
    int m_StockId = -1;
    int m_FoodId = emptyFoodId;
    int m_Count = 0;
    FoodMasterData m_FoodData = FoodMasterData::Empty();
    bool m_Enable = false;

    static FoodStock From(const FoodMasterData& food) { return {.m_FoodId = food.m_Id, .m_FoodData = food}; }

    bool IsEmpty() const { return m_FoodId == emptyFoodId; }
    void SetFoodData(const FoodMasterData& food);
    bool CheckAddEnable(int count) const { return count <= stockMax - m_Count; }
    // False, and nothing added, if they do not all fit.
    [[nodiscard]] bool Add(int count);
    // The last portion takes the food with it.
    void Remove(int count);

    bool operator==(const FoodStock&) const = default;
};

// The cooking queue, and how many milliseconds its first dish has had.
struct FoodCookerSaveData
{
    float m_CookTime = 0;
    std::vector<FoodMasterData> m_CookFoodList;

    bool operator==(const FoodCookerSaveData&) const = default;
};

// An entry for each portion that has been ordered and not yet served.
struct ReservedFoodData
{
    std::vector<FoodMasterData> m_foodList;

    bool operator==(const ReservedFoodData&) const = default;
};

struct RecipeViewNeedFoodData
{
    NeedFood m_NeedFood;
    bool m_EnableCook = false;
    int m_NowLevel = 1;

    bool operator==(const RecipeViewNeedFoodData&) const = default;
};

// A food as the recipe book shows it. It is a snapshot: build it again once the progress has changed.
struct RecipeViewData
{
    FoodMasterData m_MasterData;
    FoodSaveData m_SaveData;
    std::vector<RecipeViewNeedFoodData> m_NeedFoodList;
    // It can be cooked.
    bool m_Enable = false;

    bool operator==(const RecipeViewData&) const = default;
};
}
