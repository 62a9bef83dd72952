/*
 * Drives the shop's debug dialog through its real buttons and checks the outcome in the running
 * shop and in the save gathered from it. Run opens the dialog, finds a row, types two numbers and
 * presses the button, so a test must have opened the shop first. Effects act on one shared shop,
 * and the totals and unlocks left by one Run are the starting point of the next. Saved takes the
 * state through text and back, so it also shows what a reload would read.
 */
#include "engine/ui/ScrollView.h"
#include "foundation/save/SaveValidation.h"
#include "play/ShopTest.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace Kettlemoor
{
namespace
{
using namespace testing;
using DebugEntity::Effect;

// The flag is set in the constructor so that it already holds when a test calls Open.
struct DebugMenu : ShopTest
{
    DebugMenu() { isDebug = true; }

    // As a developer would: F1, scroll to the row, type the two numbers and press its button.
    void Run(Effect effect, int value1 = 0, int value2 = 0)
    {
        driver->Press(Engine::Key::F1);
        ASSERT_TRUE(WaitForDialog(ModalIndex::Debug));
        const std::string row = fmt::format("DebugView/{}/", DebugEntity::Find(effect)->name);
        ScrollView& list = Shown("DebugView/m_LayoutGroup").at(0)->Parent()->As<ScrollView>();
        // Tries the place where the list already stands, then 1.0, 0.9 and so on down to 0.0,
        // stopping once the button can be tapped. Each move needs a Step before the next look, so
        // that the tap point is asked for after a frame has run.
        for (int step = 10; step >= 0 && !driver->TapPoint(row + "m_Button"); --step)
        {
            list.SetVerticalNormalizedPosition(static_cast<float>(step) / 10);
            driver->Step();
        }
        for (const auto& [field, value] : {std::pair("m_Input1", value1), std::pair("m_Input2", value2)})
        {
            driver->Tap(row + field);
            driver->Type(std::to_string(value));
        }
        driver->Tap(row + "m_Button");
        driver->Wait(0.5f);
    }

    // Stocks a food and stays away long enough for guests to arrive. The assertion makes sure that
    // there are guests in the save, since a test of clearing the shop would prove nothing in an
    // empty one.
    void FillTheShop()
    {
        shop().foodStocker.Add(*shop().foodRepository.Get(1));
        driver->GoAway(7200);
        driver->Wait(5);
        ASSERT_THAT(Saved().m_CustomerDataList, Not(IsEmpty()));
    }

    // Gathers afresh at each call, so a state to be compared later has to be copied before the
    // shop changes or restarts.
    SaveData Saved() { return SaveText::ReadSaveData(SaveText::Write(shop().saveDataManager.Gather())); }
    CustomerSaveData Story(int customerId) { return shop().storyTrigger.GetCustomerData(customerId); }
    bool Appears(std::string_view name, float seconds = 10)
    {
        return driver->WaitUntil([&] { return !Shown(name).empty(); }, seconds);
    }
};

// The pair holds the two numbers typed into every row that the test runs.
struct EveryRow : DebugMenu, WithParamInterface<std::pair<int, int>>
{
};

TEST_P(EveryRow, RunsAndLeavesASaveThatLoads)
{
    // The effects after which no dialog is open, which Dialog reports as -1. The others must leave
    // the debug menu up.
    const std::set closingAll{1, 5, 6, 9, 10, 19, 24, 25};
    Open();
    FillTheShop();
    for (int number = 1; number <= 26; ++number)
    {
        if (number == 2 || number == 3)
            continue;
        // Puts the effect's number into failure messages, those raised inside Run included.
        SCOPED_TRACE(number);
        Run(Effect{number}, GetParam().first, GetParam().second);
        EXPECT_EQ(driver->Dialog(), closingAll.contains(number) ? -1 : static_cast<int>(ModalIndex::Debug));
        EXPECT_NO_THROW(ValidateSave(Saved(), shop().master));
    }
    // Effect 26 is not among the closing ones, so the menu is still open here and has to be closed
    // before the shop can run on.
    driver->Press(Engine::Key::Back);
    driver->Wait(45);

    // Taken before Restart, because Saved reads whichever shop is running at the time.
    const SaveData before = Saved();
    Restart();
    WaitForShop();
    EXPECT_EQ(Saved().m_PlayerData, before.m_PlayerData);
    EXPECT_EQ(Saved().m_FoodSaveDataList, before.m_FoodSaveDataList);
    EXPECT_EQ(Saved().m_FacilityDataList, before.m_FacilityDataList);
}

// Besides zeros and small numbers, the pairs put both ends of int in both fields. Those with 1 in
// front keep the first number small, for rows that read it as an id and only the second as an
// amount.
INSTANTIATE_TEST_SUITE_P(DebugMenu, EveryRow,
                         Values(std::pair(0, 0), std::pair(3, 4), std::pair(INT_MAX, INT_MAX),
                                std::pair(INT_MIN, INT_MIN), std::pair(1, INT_MAX), std::pair(1, INT_MIN)));

TEST_F(DebugMenu, SumsStopAtTheirBoundsRatherThanWrappingRound)
{
    Open();
    Run(Effect::AddCoin, INT_MAX);
    EXPECT_EQ(shop().player.GetHaveCoin(), PlayerData::coinMax);
    Run(Effect::AddCoin, INT_MIN);
    EXPECT_EQ(shop().player.GetHaveCoin(), 0);

    // The totals run on from one step to the next: 0 + 7 gives 7, 7 + INT_MAX stops at 100,000,
    // and 100,000 + INT_MIN stops at 0. Reordering the pairs would change the expected totals.
    for (const auto& [added, total] : {std::pair(7, 7), {INT_MAX, 100'000}, {INT_MIN, 0}})
    {
        Run(Effect::AddSatisfactionToCustomerId, 3, added);
        EXPECT_EQ(Story(3).m_Satisfaction, total);
    }
}

TEST_F(DebugMenu, RecipesAreMasteredByTheMenusOwnNumbers)
{
    Open();
    // One food at its top level is enough to put its type in the set. The set is sorted by enum
    // value, which is why Ramen is expected before Rice whatever the order of mastering.
    const auto masteredTypes = [this] {
        std::set<FoodType> types;
        for (const FoodMasterData& food : shop().master.m_FoodDataList)
            if (shop().recipeManager.GetSaveData(food.m_Id).isLevelMax())
                types.insert(food.m_FoodType);
        return types;
    };
    Run(Effect::EnableAllRecipe, 1);
    EXPECT_THAT(masteredTypes(), ElementsAre(FoodType::Rice));
    Run(Effect::EnableAllRecipe, 5);
    EXPECT_THAT(masteredTypes(), ElementsAre(FoodType::Ramen, FoodType::Rice));
    Run(Effect::EnableAllRecipe, 6);
    EXPECT_TRUE(shop().recipeManager.CheckComplete());
    Run(Effect::SetRecipeLevel, 2, 3);
    EXPECT_EQ(shop().recipeManager.GetSaveData(2).m_Level, 3);
}

TEST_F(DebugMenu, RamenIsCreatedUpToTheFirstThatAlreadyWas)
{
    Open();
    const std::vector<RequestRamenData>& requests = shop().master.m_RequestRamenDataList;
    // Follows a request to its ramen, then to the food which that ramen adds, and asks whether the
    // recipe for it is owned.
    const auto hasRecipe = [&](int index) {
        const int foodId = shop().createRamenRepository.GetCreateRamenData(requests[index].m_CreateRamenId).m_AddFoodId;
        return shop().recipeManager.GetSaveData(foodId).m_HasRecipe;
    };
    // With the request at index 2 already created, the effect handles 0 and 1 and stops there, so
    // 3 gets neither its recipe nor its request.
    shop().requestRamenManager.GetSaveData(requests[2].m_Id).m_IsCreated = true;
    Run(Effect::CreatedAllRamen);
    EXPECT_THAT((std::array{hasRecipe(0), hasRecipe(1), hasRecipe(3)}), ElementsAre(true, true, false));
    EXPECT_FALSE(shop().requestRamenManager.GetSaveData(requests[3].m_Id).m_IsRequested);

    // Has to come after the check on request 3, since this effect marks every request as
    // requested.
    Run(Effect::EnableAllRamenRequest);
    Run(Effect::EnableAllGuzai);
    Run(Effect::SetRamenHintPoint, 77);
    const SaveData saved = Saved();
    EXPECT_THAT(saved.m_RequestRamenSaveDataList,
                AllOf(SizeIs(requests.size()), Each(Field(&RequestRamenSaveData::m_IsRequested, true))));
    EXPECT_THAT(saved.m_IngredientSaveDataList, Each(Field(&IngredientData::m_IsOpen, true)));
    EXPECT_EQ(saved.m_RamenHintSaveData.m_RamenHintPoint, 77);
}

TEST_F(DebugMenu, TheShopIsClearedAndTheChosenGuestComesNext)
{
    Open();
    FillTheShop();
    Run(Effect::AddWashDish, 9);
    // Reserved before the clearing, so the test also shows that the reservation outlives it.
    Run(Effect::ReserveVisitCustomer, 9);
    Run(Effect::RemoveAlGameContent);
    ASSERT_TRUE(driver->WaitUntil([this] { return !Saved().m_CustomerDataList.empty(); }, 60));
    const SaveData saved = Saved();
    ASSERT_THAT(saved.m_CustomerDataList, SizeIs(1));
    EXPECT_EQ(saved.m_CustomerDataList[0].m_Data.m_Id, 9);
    EXPECT_THAT(saved.m_FoodStockList, Each(Field(&FoodStock::m_Count, 0)));
    EXPECT_EQ(saved.m_DishWashData.m_DishCount, 8);
}

TEST_F(DebugMenu, WhatTakesTimeHappensNow)
{
    save.m_StaminaData.m_Stamina = 0;
    Open();
    Run(Effect::RecoverStamina);
    EXPECT_EQ(Saved().m_StaminaData.m_Stamina, 15);

    Run(Effect::SetTimeZone, 6);
    driver->Wait(6);
    EXPECT_EQ(shop().timeZone.GetTimeZone(), TimeZone::Friday);

    Run(Effect::ActiveDelivery);
    driver->Tap("PhoneView");
    ASSERT_TRUE(Appears("DeliveryModalView"));
    driver->Wait(1);
    // Starts an order directly instead of through the dialog, so that the next effect has a
    // delivery to bring to its result.
    shop().delivery.StartOrder(shop().master.m_DeliveryDataList.front(), {1});
    Run(Effect::ResultDelivery);
    ASSERT_TRUE(WaitForDialog(ModalIndex::DeliveryResult));

    Run(Effect::Fever);
    EXPECT_TRUE(shop().fever.IsFever());
}

TEST_F(DebugMenu, TheLastEpisodeCanBeMadeDueAgainAfterEverything)
{
    Open();
    Run(Effect::EnableAllStory);
    Run(Effect::EnableEnding, 1);
    EXPECT_TRUE(shop().storyTrigger.enableEnding());
    EXPECT_THAT(shop().storyTrigger.GetStoryListViewData(), Each(Field(&StoryListViewData::m_CompleteFlag, true)));

    // Must follow the completed state checked above: it takes back the ending that was just shown
    // to be enabled.
    Run(Effect::SetBeforeEnding);
    EXPECT_FALSE(shop().storyTrigger.enableEnding());
    EXPECT_EQ(Saved().m_StoryTriggerSaveData.m_MainStoryData.m_TalkId, StoryEntity::lastMainStoryId);
}

TEST_F(DebugMenu, CutInsSkipTheRowsThatTheDataLacks)
{
    // Points the game at a private assets folder. The master data is copied because it gets
    // edited; writing through a link would alter the built assets that other tests use. Everything
    // else is only linked.
    const std::string built = std::exchange(assets, folder.Path("assets"));
    std::filesystem::create_directory(assets);
    std::filesystem::copy(built + "/master", assets + "/master");
    for (const auto& entry : std::filesystem::directory_iterator(built))
        if (entry.path().filename() != "master")
            create_symlink(entry, assets / entry.path().filename());
    for (const auto& [name, missingId] : {std::pair("StoryTrigger", 10), std::pair("RequestRamen", 2)})
    {
        const std::string file = fmt::format("/master/{}Asset.json", name);
        nlohmann::json asset = nlohmann::json::parse(Engine::Files::Read(built + file));
        // A reference into the parsed document, so that erasing a row changes what is dumped
        // below. Exactly one row must go, or the test would not be running with a gap in the data.
        auto& rows = asset["m_DataList"].get_ref<nlohmann::json::array_t&>();
        ASSERT_EQ(std::erase_if(rows, [&](const nlohmann::json& row) { return row["m_Id"] == missingId; }), 1u);
        folder.Write("assets" + file, asset.dump());
    }

    Open();
    Run(Effect::PlayCutIn, 0, 2);
    EXPECT_TRUE(Appears("NewCustomerStoryInformationView", 20));
    EXPECT_TRUE(Appears("RequestRamenRecipeInformationView", 20));
}
}
}
