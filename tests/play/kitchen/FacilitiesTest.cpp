/*
 * Buys facilities in the shop's own list and measures what each effect does to play. Most effect
 * tests take a figure before buying, such as a bill, a cooking time or a stamina cost, then buy
 * every level and compare the new figure with the sum of the levels' worth. The helpers work
 * through taps and play time, so a test must open the shop first, and changes to the save count
 * only if made before that.
 */
#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
struct ShopFacilities : ShopTest
{
    // No guest comes, so only the test moves the purse.
    ShopFacilities() { save.m_CustomerControllData.m_SpanTime = 3600; }

    // Opens the list, scrolls the row to where its button can be tapped, buys, and expects the
    // list to close by itself. A failed ASSERT here returns from this method only, so a caller
    // that must stop has to check for it.
    void Buy(int facilityId)
    {
        Tap("m_FacilityButton");
        ASSERT_TRUE(WaitForDialog(ModalIndex::Facility));
        const std::string row = Format("Facility{0}", facilityId);
        // Each drag moves the list by 300: upwards if the row lies below 1000, otherwise
        // downwards. A row at 1600 therefore comes up to about 1300 and then 1000. Ten drags are
        // the limit, after which the tap below misses and the wait for the dialog fails.
        for (int drag = 0; drag < 10 && !driver->TapPoint(row + "/m_BuyButton"); ++drag)
            driver->Drag({400, 1000}, {400, Shown(row).at(0)->ScreenPosition().y > 1000 ? 700.f : 1300.f});
        // Lets the list come to rest, so that the button is not tapped while it still moves.
        driver->Wait(1.5f);
        driver->Tap(row + "/m_BuyButton");
        ASSERT_TRUE(WaitForDialog(-1));
    }

    // Buys every level, and gives what they are worth together.
    float BuyAll(FacilityEffect effect)
    {
        float worth = 0;
        for (const FacilityData& level : shop().facility.GetAllData(effect))
        {
            Buy(level.m_Id);
            worth += level.m_Float;
        }
        return worth;
    }

    // With coins for everything, and plenty of the first food in stock.
    void OpenRich()
    {
        // Half of the maximum pays for the facilities and leaves room above for the bills that the
        // tests count.
        save.m_PlayerData.m_Coin = PlayerData::coinMax / 2;
        save.m_FoodStockList[0].SetFoodData(firstFood);
        save.m_FoodStockList[0].m_Count = 20;
        Open();
    }

    int Stamina() { return shop().stamina.staminaData().m_Stamina; }
    int Portions() { return shop().foodStocker.stockList().at(0).m_Count; }

    // Gives the stamina that it took.
    int CookFirstFood()
    {
        Tap("m_RecipeButton");
        Tap("STR_FOOD_1/m_MakeButton");
        // Stamina is filled up after the page is open and just before cooking, so the difference
        // is the cost of this batch alone and earlier batches cannot make it run short.
        shop().stamina.FullRecover();
        const int stamina = Stamina();
        Tap("m_EnterButton");
        return stamina - Stamina();
    }

    double SecondsUntilChange(const std::function<float()>& value)
    {
        const double start = driver->PlayTime();
        // The starting value is copied when the wait begins, and the value is then read afresh at
        // each check. If nothing changes in 60 seconds the test fails, but the time waited is
        // still returned.
        EXPECT_TRUE(driver->WaitUntil([&, before = value()] { return value() != before; }, 60));
        return driver->PlayTime() - start;
    }

    struct Meal
    {
        int portions;
        int coins;
    };

    // A walk-in is served whatever they ask for, and pays; their dishes go to the sink.
    Meal ServeAWalkIn()
    {
        const Meal before{Portions(), shop().player.GetHaveCoin()};
        // The play time serves as a name for the guest. It differs from meal to meal because each
        // one lets time pass.
        const std::string guid = std::to_string(driver->PlayTime());
        // Throws if no seat is free, so the guest before must have left.
        const SeatIndexData seat = shop().seatManager.SelectSeat(guid).value();
        const auto walkIn = std::ranges::find(shop().master.m_CustomerDataList, CustomerMasterData::CustomerType::Mob,
                                              &CustomerMasterData::m_Type);
        shop().customerManager.AddBackground(guid, *walkIn, seat, {});
        // Checking also serves: an order that shows is tapped at each look, so a guest who orders
        // again is served again until the payment appears.
        const auto isServed = [this] {
            if (IsShown("m_Order"))
                Tap("m_Order");
            return IsShown("m_Payment");
        };
        EXPECT_TRUE(driver->WaitUntil(isServed, 60));
        Tap("m_Payment");
        Tap(Format("Dishes{0}", seat.m_Id));
        // For the coins to land.
        driver->Wait(4);
        // Both figures count upwards: portions that left the stock, and coins that came into the
        // purse.
        return {before.portions - Portions(), shop().player.GetHaveCoin() - before.coins};
    }

    // The television offers a fever or stamina, by chance.
    void WatchTelevisionUntilFever()
    {
        // Ends quietly if twelve offers bring no fever, so the caller has to check that one has
        // begun.
        for (int offer = 0; offer < 12 && !shop().fever.IsFever(); ++offer)
        {
            ASSERT_TRUE(driver->WaitUntil([&] { return shop().tvView.CheckEnable(); }, 200));
            Tap("TvView");
            Tap("RewardView/m_YesButton");
            driver->Wait(1);
        }
    }

    // Follows one fever from start to end. Cooking takes no stamina but still costs coins. The
    // banner is gone after six seconds while the gauge stays, and nine seconds later the fever and
    // its gauge are over.
    void LiveThrough(FeverState state, const char* banner)
    {
        WatchTelevisionUntilFever();
        ASSERT_EQ(shop().fever.onEnable().Value(), state);
        EXPECT_EQ(Shown(banner).size(), 1u);

        const int coin = shop().player.GetHaveCoin();
        EXPECT_EQ(CookFirstFood(), 0);
        EXPECT_LT(shop().player.GetHaveCoin(), coin);

        driver->Wait(6);
        EXPECT_EQ(Shown(banner).size(), 0u);
        EXPECT_EQ(Shown("FeverView/m_Gauge").size(), 1u);
        driver->Wait(9);
        EXPECT_FALSE(shop().fever.IsFever());
        EXPECT_EQ(Shown("FeverView/m_Gauge").size(), 0u);
    }

    // Read straight from the assets, so it is there before the shop is open and OpenRich can put
    // it into the save.
    const FoodMasterData firstFood = MasterData::Load(assets).m_FoodDataList.front();
};
}

TEST_F(ShopFacilities, EachIsBoughtAppearsAndIsStillThereAfterARestart)
{
    save.m_PlayerData.m_Coin = PlayerData::coinMax;
    Open();
    const int staminaMax = shop().stamina.CreateViewData().m_StaminaMax;
    const std::vector<FacilityData> forSale = shop().facilityRepository.GetCoinDataList();
    // The list is fixed before the first purchase, and each one must take exactly its price and
    // add exactly one object to the shop.
    for (const FacilityData& facility : forSale)
    {
        const int coin = shop().player.GetHaveCoin();
        const std::size_t objects = Shown("Facility/m_Object").size();
        ASSERT_NO_FATAL_FAILURE(Buy(facility.m_Id));
        EXPECT_EQ(shop().player.GetHaveCoin(), coin - facility.m_CoinAmount);
        EXPECT_EQ(Shown("Facility/m_Object").size(), objects + 1) << facility.m_Name;
    }
    EXPECT_EQ(Shown("FoodStockListView/Lock").size(), 0u);
    EXPECT_EQ(shop().seatManager.GetFreeSheetCount(), shop().facility.GetEnableSeatCount());
    EXPECT_GT(shop().stamina.CreateViewData().m_StaminaMax, staminaMax);

    // Quits and launches anew, so what shows now comes from the save and not from memory.
    driver->Quit();
    Launch();
    WaitForShop();
    EXPECT_EQ(Shown("Facility/m_Object").size(), shop().master.m_FacilityDataList.size());
    EXPECT_EQ(Shown("Facility/m_DisableObject").size(), 0u);
}

TEST_F(ShopFacilities, TheExactPriceIsEnoughAndACoinLessIsNot)
{
    Open();
    const FacilityData first = shop().facilityRepository.GetCoinDataList().front();
    // One coin short, the tap must leave the facility unbought. With the exact price it goes
    // through and leaves a purse of 0.
    shop().player.SetPlayerData({.m_Coin = first.m_CoinAmount - 1});
    Tap("m_FacilityButton");
    Tap(Format("Facility{0}/m_BuyButton", first.m_Id));
    EXPECT_FALSE(shop().facility.GetEnable(first.m_Effect, first.m_EffectId));

    Tap("FacilityListView/m_CloseButton");
    shop().player.SetPlayerData({.m_Coin = first.m_CoinAmount});
    Buy(first.m_Id);
    EXPECT_EQ(shop().player.GetHaveCoin(), 0);
}

TEST_F(ShopFacilities, ARowShowsItsLevelAndIsLockedWhileWhatItNeedsIsMissing)
{
    Open();
    Tap("m_FacilityButton");
    ASSERT_TRUE(WaitForDialog(ModalIndex::Facility));
    const FacilityData owned{.m_Id = 101, .m_Enable = true};
    const FacilityData next{.m_Id = 102, .m_NeedId = 101};
    const FacilityData locked{.m_Id = 103, .m_NeedId = 102};
    const FacilityData last{.m_Id = 104, .m_Enable = true, .m_NeedId = 101};
    auto& view = Shown("FacilityListView").at(0)->As<FacilityListView>();
    // The rows are made by hand. The first owns level 1 of 3 and offers 102, so it reads "Lv:
    // 1/3". The second is at 2 of 2 and goes by its last level, 104. The third owns nothing, and
    // 103 needs 102, which is not enabled, so it shows a lock and its requirement in place of a
    // button.
    view.Set({{owned, {next, locked}, 1, 3}, {owned, {last}, 2, 2}, {locked}}, {owned, next, locked, last}, 0);

    EXPECT_EQ(Shown("Facility102/m_LvText").at(0)->As<Label>().Text(), "Lv: 1/3");
    EXPECT_EQ(Shown("Facility104/m_LvText").at(0)->As<Label>().Text(), "Lv Max");
    for (const char* name : {"Facility104/m_EnableImage", "Facility103/m_LockImage", "Facility103/m_RequirementText"})
        EXPECT_EQ(Shown(name).size(), 1u) << name;
    for (const char* name : {"Facility102/m_LockImage", "Facility103/m_BuyButton", "Facility103/m_LevelFrame"})
        EXPECT_EQ(Shown(name).size(), 0u) << name;
}

TEST_F(ShopFacilities, CoinRaisesTheBill)
{
    OpenRich();
    const int price = firstFood.m_Cost + firstFood.m_Revenue;
    EXPECT_EQ(ServeAWalkIn().coins, price);
    const float bonus = BuyAll(FacilityEffect::Coin);
    // The bill is rounded up to whole coins: a price of 45 with a bonus of 0.1 comes to 49.5 and
    // pays 50.
    EXPECT_EQ(ServeAWalkIn().coins, std::ceil(static_cast<float>(price) * (1 + bonus)));
}

TEST_F(ShopFacilities, OrderSpeedHasGuestsAskForTheSameAgain)
{
    OpenRich();
    const auto mostPortionsInAMeal = [this] {
        // The largest of three meals counts, so one guest who asks again is enough after buying,
        // while before it none of the three may.
        return std::max({ServeAWalkIn().portions, ServeAWalkIn().portions, ServeAWalkIn().portions});
    };
    EXPECT_EQ(mostPortionsInAMeal(), 1);
    BuyAll(FacilityEffect::OrderSpeed);
    EXPECT_EQ(mostPortionsInAMeal(), 2);
}

TEST_F(ShopFacilities, CookSpeedShortensABatch)
{
    OpenRich();
    const auto secondsToCook = [this] {
        CookFirstFood();
        // The clock starts once the batch is on, and the stock changes when it is done. Each batch
        // is waited for, so the next measurement starts with none under way.
        return SecondsUntilChange([this] { return Portions(); });
    };
    const double before = secondsToCook();
    const float bonus = BuyAll(FacilityEffect::CookSpeed);
    // The bonus raises the speed, so it divides the time: with 0.5, a batch of 30 seconds takes
    // 20.
    EXPECT_NEAR(secondsToCook(), before / (1 + bonus), 0.15);
}

TEST_F(ShopFacilities, CookStaminaMakesSomeBatchesCheaper)
{
    OpenRich();
    const auto cheapestOf = [this](int batches) {
        int cheapest = CookFirstFood();
        // The first batch is cooked before the loop, so cheapestOf(3) cooks three in all.
        while (--batches > 0)
            cheapest = std::min(cheapest, CookFirstFood());
        return cheapest;
    };
    EXPECT_EQ(cheapestOf(3), firstFood.m_Stamina);
    BuyAll(FacilityEffect::CookStamina);
    // Not every batch has to be cheaper, so eight are cooked and one below the usual cost is
    // enough.
    EXPECT_LT(cheapestOf(8), firstFood.m_Stamina);
}

TEST_F(ShopFacilities, RecoverStaminaBringsAPointBackSooner)
{
    OpenRich();
    const auto secondsToRecover = [this] {
        CookFirstFood();
        return SecondsUntilChange([this] { return Stamina(); });
    };
    // Cooking leaves the stamina below its maximum, so the next change is a point coming back,
    // after 45 seconds. Here the effect is taken off the time: a saving of 0.2 would make it 36.
    EXPECT_NEAR(secondsToRecover(), 45, 0.15);
    const float saving = BuyAll(FacilityEffect::RecoverStamina);
    EXPECT_NEAR(secondsToRecover(), 45 * (1 - saving), 0.15);
}

TEST_F(ShopFacilities, CustomerSpanKeepsGuestsComingOftenForLonger)
{
    OpenRich();
    const Parameter& tuning = shop().parameter;
    // The next guest is the one after whom the gaps grow.
    const auto expectGuestIn = [&](float seconds) {
        shop().customerSpan.Load(
            {.m_SpanMax = 1000, .m_SpanMin = 10, .m_SpanTime = seconds, .m_CustomerCount = tuning.m_CustomerCountMax});
    };
    const auto shortestGap = [this] { return shop().customerSpan.customerControllData().m_SpanMin; };
    expectGuestIn(1);
    SecondsUntilChange(shortestGap);
    EXPECT_FLOAT_EQ(shortestGap(), 10 + tuning.m_CustomerAddSpan);

    // Loading again puts the shortest gap back to 10, so the first guest's addition does not carry
    // over. Twenty seconds leave time for the purchases before the guest comes, whose gap must
    // already grow by the smaller step.
    expectGuestIn(20);
    const float saving = BuyAll(FacilityEffect::CustomerSpan);
    SecondsUntilChange(shortestGap);
    EXPECT_FLOAT_EQ(shortestGap(), 10 + tuning.m_CustomerAddSpan * (1 - saving));
}

TEST_F(ShopFacilities, TheLanternsTurnAFeverIntoASuperFever)
{
    save.m_PlayerData.m_Coin = PlayerData::coinMax;
    Open();
    LiveThrough(FeverState::Fever, "m_FeverText");
    // The same steps run before and after this single purchase, so it alone accounts for the other
    // state and banner.
    Buy(shop().facility.GetAllData(FacilityEffect::FeverPowerup).at(0).m_Id);
    LiveThrough(FeverState::SuperFever, "m_SuperFeverText");
}
}
