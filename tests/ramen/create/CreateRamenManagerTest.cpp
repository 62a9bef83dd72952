/*
 * Tests the workbench where a base and ingredients are chosen and judged against the development
 * that the current request asks for. The fixture's constructor sets a request for development 20,
 * Choose fills the bowl, and the tests then read a verdict, a soup picture or a list of rows from
 * the workbench.
 */
#include "ramen/create/CreateRamenManager.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/data/FindById.h"
#include "ramen/pickers/IngredientRepository.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
using enum CreateRamenResult;
using testing::ElementsAre;

// Each base and ingredient comes from the food whose id is a hundred more.
constexpr int s_Shoyu = 11, s_Kelp = 12, s_Iced = 13;
constexpr int s_Egg = 1, s_Leek = 2, s_Corn = 3, s_Miso = 4, s_Curry = 5;

struct Foods : IFoodMasterDataRepository
{
    const std::vector<FoodMasterData>& dataList() const override { return list; }
    const FoodMasterData* Get(int foodId) const override { return FindById(list, foodId); }
    std::vector<FoodMasterData> Get(const std::vector<int>&) const override { return {}; }

    std::vector<FoodMasterData> list{{.m_Id = 111, .m_NameKey = "shoyu"}, {.m_Id = 45}};
};

struct CreateRamenManagerTest : testing::Test, Owner
{
    CreateRamenManagerTest() { workbench.SetRequestRamenData({.m_Id = 7, .m_CustomerId = 3, .m_CreateRamenId = 20}); }

    // A base of -1 is none, and the slots after those given stay empty.
    void Choose(int base, const std::vector<int>& ingredientIds)
    {
        // Clears what the last case chose, since a loop uses one workbench for all its cases.
        workbench.ResetSelectedData();
        if (base != -1)
            workbench.SetBaseRamenID(base);
        for (std::size_t slot = 0; const int id : ingredientIds)
            workbench.selectedIngredientList().at(slot++) = ingredients.GetData(id);
    }

    // Builds the recipe book as foods, so each id is raised by a hundred. Locked entries are
    // listed too but are left without m_Enable.
    static std::vector<RecipeViewData> Book(const std::vector<int>& cookable, const std::vector<int>& locked = {})
    {
        std::vector<RecipeViewData> book;
        for (const int id : cookable)
            book.push_back({.m_MasterData = {.m_Id = id + 100}, .m_Enable = true});
        for (const int id : locked)
            book.push_back({.m_MasterData = {.m_Id = id + 100}});
        return book;
    }

    // Sheet 30 belongs to development 20, while sheet 20 belongs to another, so a search by sheet
    // id would find the wrong one.
    RamenHintRepository hints{{{.m_Id = 20, .m_CreateRamenId = 21}, {.m_Id = 30, .m_CreateRamenId = 20}}};
    // 19 and 20 hold the same base and ingredients in a different order, and 22 holds those
    // ingredients on another base.
    CreateRamenMasterDataRepository developments{{
        {.m_Id = 19, .m_BaseRamenId = s_Shoyu, .m_IngredientList = {s_Leek, s_Egg, s_Egg}},
        {.m_Id = 20, .m_BaseRamenId = s_Shoyu, .m_AddFoodId = 45, .m_IngredientList = {s_Egg, s_Leek, s_Egg}},
        {.m_Id = 21, .m_BaseRamenId = s_Shoyu, .m_IngredientList = {s_Miso, s_Corn, s_Leek}},
        {.m_Id = 22, .m_BaseRamenId = s_Iced, .m_IngredientList = {s_Egg, s_Egg, s_Leek}},
    }};
    BaseRamenRecipeRepository bases{{
        {s_Iced, 113, "ICED", "", {{IngredientType::CURRY, ChangeSoup::NG}, {IngredientType::MISO, ChangeSoup::STAY}}},
        {s_Shoyu, 111, "SHOYU", "", {{IngredientType::MISO, ChangeSoup::CHANGE}}},
        {s_Kelp, 112, "KELP", "", {}},
    }};
    IngredientRepository ingredients{{
        {s_Egg, IngredientType::Normal, "egg", 101},
        {s_Leek, IngredientType::Normal, "leek", 102},
        {s_Corn, IngredientType::Normal, "corn", 103},
        {s_Miso, IngredientType::MISO, "miso", 104},
        {s_Curry, IngredientType::CURRY, "curry", 105},
    }};
    Foods foods;
    CreateRamenManager workbench{hints, developments, bases, ingredients, foods};
};

TEST_F(CreateRamenManagerTest, JudgesInOrder)
{
    // Order in the bowl does not count, but number does: egg, egg, leek is development 20, and
    // egg, leek, leek is not. Shoyu with corn, leek and miso makes 21, so it is a different ramen
    // and not just a wrong one. Iced has the right ingredients on the wrong base, yet together
    // they make 22, and that goes before FailureRamen. No development uses kelp, so there the
    // ingredients alone tell the last two cases apart.
    const struct
    {
        int base;
        std::vector<int> slots;
        CreateRamenResult verdict;
    } cases[] = {
        {s_Shoyu, {s_Egg, s_Egg, s_Leek}, Success},
        {s_Shoyu, {s_Egg, s_Leek, s_Leek}, FailureIngredient},
        {s_Shoyu, {s_Corn, s_Leek, s_Miso}, FailureDifferent},
        {s_Iced, {s_Egg, s_Leek, s_Egg}, FailureDifferent},
        {s_Kelp, {s_Egg, s_Leek, s_Egg}, FailureRamen},
        {s_Kelp, {s_Corn, s_Leek, s_Miso}, FailureAll},
    };
    for (const auto& [base, slots, verdict] : cases)
    {
        Choose(base, slots);
        EXPECT_EQ(workbench.CheckCreateAnswer(), verdict) << base << testing::PrintToString(slots);
    }
}

TEST_F(CreateRamenManagerTest, TheBowlShowsItsSoupAndIsReadyOnlyWhenFull)
{
    // Miso changes the shoyu soup by its CHANGE rule, while iced has STAY and shoyu has no rule
    // for curry, so both keep their own picture. Three filled slots without a base are still not
    // ready.
    const struct
    {
        int base;
        std::vector<int> slots;
        std::string soup;
        bool isReady;
    } cases[] = {
        {-1, {s_Egg, s_Leek, s_Miso}, "", false},
        {s_Shoyu, {s_Egg, s_Miso}, "MISO", false},
        {s_Shoyu, {s_Egg, s_Leek, s_Corn}, "SHOYU", true},
        {s_Shoyu, {s_Curry}, "SHOYU", false},
        {s_Iced, {s_Miso}, "ICED", false},
    };
    for (const auto& [base, slots, soup, isReady] : cases)
    {
        Choose(base, slots);
        EXPECT_EQ(workbench.GetBaseRamenImage(), soup);
        EXPECT_EQ(workbench.CheckEnabelCreate(), isReady) << soup;
    }
}

TEST_F(CreateRamenManagerTest, OffersCookableIngredientsAndBlocksWhatMayNotBeAdded)
{
    // Negative when blocked.
    const auto rows = [this](int base, const std::vector<int>& slots) {
        Choose(base, slots);
        std::vector<int> ids;
        // The rows keep the book's order. Shoyu is no ingredient and leek is locked, so neither
        // gets a row.
        for (const auto& row :
             workbench.CreateIngredientViewDataList(Book({s_Curry, s_Shoyu, s_Egg, s_Miso}, {s_Leek})))
            ids.push_back(row.m_IngredientData.m_Id * (row.m_Enable ? -1 : 1));
        return ids;
    };
    EXPECT_THAT(rows(-1, {s_Egg}), ElementsAre(s_Curry, -s_Egg, s_Miso));
    EXPECT_THAT(rows(s_Iced, {}), ElementsAre(-s_Curry, s_Egg, s_Miso));
    // Miso in the bowl blocks curry as well as itself, though shoyu has no rule against curry.
    EXPECT_THAT(rows(s_Shoyu, {s_Miso}), ElementsAre(-s_Curry, s_Egg, -s_Miso));
}

TEST_F(CreateRamenManagerTest, OffersCookableBasesByIdAndMasksThoseThatRefuseTheSoup)
{
    Choose(-1, {s_Egg, s_Curry});
    std::vector<std::pair<int, bool>> rows;
    for (const auto& row : workbench.CreateBaseRamenViewDataList(Book({s_Iced, s_Shoyu}, {s_Kelp})))
        rows.emplace_back(row.m_BaseRamenData.m_Id, row.m_NgRamen);
    // The book gives iced before shoyu, but the rows come back by id, 11 before 13. Iced is masked
    // because of the curry, and the locked kelp is left out.
    EXPECT_THAT(rows, ElementsAre(std::pair(s_Shoyu, false), std::pair(s_Iced, true)));
}

TEST_F(CreateRamenManagerTest, FindsTheSheetAndTheFoodThroughTheDevelopment)
{
    // The request leads to development 20, and that to sheet 30, to food 111 for the base's name
    // and to the ingredients in their own order.
    const RamenHintViewData sheet = workbench.CreateRamneHintViewData({2});
    EXPECT_EQ(sheet.m_RamenHintData.m_Id, 30);
    EXPECT_EQ(sheet.m_BaseRamenNameKey, "shoyu");
    EXPECT_THAT(sheet.m_IngredientNameKeyList, ElementsAre("egg", "leek", "egg"));
    EXPECT_THAT(workbench.CreateRamneHintViewData({2, 0}).m_OpenHintList, ElementsAre(2, 0));

    int opened = 0;
    workbench.onOpenRecipeDetail().Subscribe(*this, [&](const FoodMasterData& food) { opened = food.m_Id; });
    workbench.OpenRecipeDetail();
    EXPECT_EQ(opened, 45);

    // No development or sheet answers to 7. The request's own id is 20, which both tables do have,
    // so a lookup by that would not throw.
    workbench.SetRequestRamenData({.m_Id = 20, .m_CreateRamenId = 7});
    EXPECT_THROW(workbench.GetCreateRamenData(), std::invalid_argument);
    EXPECT_THROW(workbench.GetRamenHintData(), std::invalid_argument);
}

TEST_F(CreateRamenManagerTest, ASaveGivesKnownIngredientsTheirOpenFlagAndNothingElse)
{
    ingredients.Open(s_Leek);
    // Id 99 is unknown and is dropped. The egg's row has another type, name and food, none of
    // which is taken, and leek stays open though the save has no row for it.
    ingredients.Load({{99, IngredientType::SIO, "gone", 1, true}, {s_Egg, IngredientType::SIO, "old", 1, true}});
    EXPECT_EQ(ingredients.GetData(s_Egg), (IngredientData{s_Egg, IngredientType::Normal, "egg", 101, true}));
    EXPECT_TRUE(ingredients.GetData(s_Leek).m_IsOpen);
    EXPECT_THROW(ingredients.Open(99), std::invalid_argument);
}
}
}
