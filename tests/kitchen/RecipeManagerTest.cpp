/*
 * Tests how foods are unlocked, listed, announced and levelled up, on six foods whose needs build
 * on each other. Cooking raises a food's level, levels and recipes together open further foods,
 * and the fixture's two subscriptions record what was announced and which foods went up. Book
 * condenses the recipe list to signed ids, so that order and locks can be checked in one line.
 */
#include "kitchen/recipes/RecipeManager.h"

#include "kitchen/foods/FoodMasterDataRepository.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
struct Recipes : testing::Test, Owner
{
    Recipes()
    {
        recipes.onAddRecipe().Subscribe(
            *this, [this](const std::vector<int>& ids) { announced.insert(announced.end(), ids.begin(), ids.end()); });
        recipes.onLevelUp().Subscribe(*this, [this](int id) { levelUps.push_back(id); });
    }

    void Cook(int foodId, int batches)
    {
        for (; batches > 0; --batches)
            recipes.AddCookCount(foodId);
    }

    // A locked food's id is negative.
    std::vector<int> Book()
    {
        std::vector<int> ids;
        for (const RecipeViewData& entry : recipes.CreateViewDataList())
            ids.push_back(entry.m_Enable ? entry.m_MasterData.m_Id : -entry.m_MasterData.m_Id);
        return ids;
    }

    // Foods 1 and 2 are open from the start. Food 3 needs both, food 4 needs food 3, food 5 needs
    // a level and a recipe, and food 6 just a recipe.
    FoodMasterDataRepository foods{{
        {.m_Id = 2, .m_OpenSort = 30},
        {.m_Id = 1, .m_OpenSort = 10},
        {.m_Id = 3, .m_NeedFoodList = {{1, 3}, {2, 2}}, .m_OpenSort = 20, .m_UnopenSort = 2},
        {.m_Id = 4, .m_NeedFoodList = {{3, 2}}, .m_OpenSort = 1, .m_UnopenSort = 3},
        {.m_Id = 5, .m_NeedFoodList = {{1, 2}}, .m_NeedRecipe = true, .m_OpenSort = 40, .m_UnopenSort = 1},
        {.m_Id = 6, .m_NeedRecipe = true, .m_OpenSort = 50},
    }};
    RecipeManager recipes{foods};
    std::vector<int> announced;
    std::vector<int> levelUps;
};
}

TEST_F(Recipes, FoodsAreFoundOnceEachInTheMenusOrder)
{
    // The result follows the order of the repository, not of the request or of m_OpenSort, and
    // drops repeated and unknown ids.
    EXPECT_THAT(foods.Get({1, 2, 1, 99, -1}), ElementsAre(*foods.Get(2), *foods.Get(1)));
    EXPECT_EQ(foods.Get(-1), nullptr);
}

TEST_F(Recipes, AFoodIsListedOnceSomethingItNeedsCanBeCooked)
{
    EXPECT_THAT(Book(), ElementsAre(1, 2, -3));
    // The recipe gets food 5 listed, but it stays locked until food 1 is at level 2. Locked foods
    // follow the open ones by m_UnopenSort, so 5 comes before 3.
    recipes.AddRecipe(5);
    EXPECT_THAT(Book(), ElementsAre(1, 2, -5, -3));
    // Five batches bring food 1 to level 3 and two bring food 2 to level 2, which opens food 3 and
    // so lists food 4.
    Cook(1, 5);
    Cook(2, 2);
    EXPECT_THAT(Book(), ElementsAre(1, 3, 2, 5, -4));
    // Food 3 stands at level 1 of the 2 needed, and the unused second slot keeps its defaults.
    EXPECT_THAT(recipes.CreateViewData(*foods.Get(4)).m_NeedFoodList,
                ElementsAre(RecipeViewNeedFoodData{{3, 2}, true, 1}, RecipeViewNeedFoodData{}));
}

TEST_F(Recipes, AFoodIsAnnouncedOnceByItsLastCondition)
{
    Cook(1, 5);
    EXPECT_THAT(announced, IsEmpty());
    Cook(2, 2);
    EXPECT_THAT(announced, ElementsAre(3));
    // The level food 5 needs was reached long ago, so the recipe is its last condition. Food 6
    // opens without being announced.
    recipes.AddRecipe(5);
    recipes.AddRamenRecipe(6);
    Cook(1, 3);
    EXPECT_THAT(announced, ElementsAre(3, 5));
    EXPECT_THAT(levelUps, ElementsAre(1, 1, 2, 1));
    EXPECT_TRUE(recipes.CheckEnableCook(6));
}

TEST_F(Recipes, NoFoodIsNoReward)
{
    EXPECT_FALSE(recipes.CheckEnableCook(-1));
    EXPECT_THAT(recipes.foodDataList(), IsEmpty());
    recipes.AddRecipe(-1);
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(Recipes, OnlyWhatCanBeCookedCountsAsNew)
{
    recipes.Load({}, false);
    EXPECT_TRUE(recipes.onSetNewFlag().Value());
    EXPECT_EQ(recipes.foodDataList().size(), 6u);
    EXPECT_TRUE(std::ranges::is_sorted(recipes.foodDataList(), {}, &FoodSaveData::m_FoodId));

    // This marks a food as seen. The locked foods do not keep the overall flag up.
    recipes.SetNewFlag(*foods.Get(1));
    recipes.SetNewFlag(*foods.Get(2));
    EXPECT_FALSE(recipes.onSetNewFlag().Value());
    recipes.AddRamenRecipe(6);
    EXPECT_TRUE(recipes.onSetNewFlag().Value());
}

TEST_F(Recipes, TheBookIsCompleteWithEveryFoodOrOnceItHasBeen)
{
    // The order counts, as food 3 opens through the levels of 1 and 2, and then opens food 4.
    for (const int id : {1, 2, 3})
        Cook(id, 5);
    recipes.AddRecipe(5);
    EXPECT_FALSE(recipes.CheckComplete());
    recipes.AddRecipe(6);
    EXPECT_TRUE(recipes.CheckComplete());
    // Having every food does not set this flag; it comes from Load, and then suffices without any
    // foods.
    EXPECT_FALSE(recipes.foodComplete());

    recipes.Load({}, true);
    EXPECT_TRUE(recipes.CheckComplete());
}

TEST_F(Recipes, ADebugLevelIsSetQuietlyOneBatchIn)
{
    recipes.AddRamenRecipe(6);
    // Level 3 begins at 5 batches, so one batch in makes 6. The last pair shows that a level can
    // also be lowered.
    for (const auto& [level, batches] : {std::pair{3, 6}, {25, 109}, {1, 1}})
    {
        recipes.SetLevelDebug(6, level);
        EXPECT_EQ(recipes.GetSaveData(6).m_TotalCookCount, batches);
    }
    EXPECT_TRUE(recipes.GetSaveData(6).m_HasRecipe);
    EXPECT_THAT(levelUps, IsEmpty());
}
}
