#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
struct ShopFacilities : ShopTest
{
    // No guest comes, so only the test moves the purse.
    ShopFacilities() { save.m_CustomerControllData.m_SpanTime = 3600; }

    void Tap(const std::string& name)
    {
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->TapPoint(name).has_value(); }, 200)) << name;
        driver->Tap(name);
    }

    void Buy(int facilityId)
    {
        Tap("m_FacilityButton");
        ASSERT_TRUE(WaitForDialog(ModalIndex::Facility));
        const std::string row = Format("Facility{0}", facilityId);
        for (int drag = 0; drag < 10 && !driver->TapPoint(row + "/m_BuyButton"); ++drag)
            driver->Drag({400, 1000}, {400, Shown(row).at(0)->ScreenPosition().y > 1000 ? 700.f : 1300.f});
        driver->Wait(1.5f);
        driver->Tap(row + "/m_BuyButton");
        ASSERT_TRUE(WaitForDialog(-1));
    }

    // The television offers a fever or stamina, by chance.
    void WatchTelevisionUntilFever()
    {
        for (int offer = 0; offer < 12 && !shop().fever.IsFever(); ++offer)
        {
            ASSERT_TRUE(driver->WaitUntil([&] { return shop().tvView.CheckEnable(); }, 200));
            Tap("TvView");
            Tap("RewardView/m_YesButton");
            driver->Wait(1);
        }
    }

    void LiveThrough(FeverState state, const char* banner)
    {
        WatchTelevisionUntilFever();
        ASSERT_EQ(shop().fever.onEnable().Value(), state);
        EXPECT_EQ(Shown(banner).size(), 1u);

        const int coin = shop().player.GetHaveCoin();
        const int stamina = shop().stamina.staminaData().m_Stamina;
        for (const char* name : {"m_RecipeButton", "STR_FOOD_1/m_MakeButton", "m_EnterButton"})
            Tap(name);
        EXPECT_LT(shop().player.GetHaveCoin(), coin);
        EXPECT_EQ(shop().stamina.staminaData().m_Stamina, stamina);

        driver->Wait(6);
        EXPECT_EQ(Shown(banner).size(), 0u);
        EXPECT_EQ(Shown("FeverView/m_Gauge").size(), 1u);
        driver->Wait(9);
        EXPECT_FALSE(shop().fever.IsFever());
        EXPECT_EQ(Shown("FeverView/m_Gauge").size(), 0u);
    }
};
}

TEST_F(ShopFacilities, EachIsBoughtAppearsAndIsStillThereAfterARestart)
{
    save.m_PlayerData.m_Coin = PlayerData::coinMax;
    Open();
    const int staminaMax = shop().stamina.CreateViewData().m_StaminaMax;
    const std::vector<FacilityData> forSale = shop().facilityRepository.GetCoinDataList();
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
    view.Set({{owned, {next, locked}, 1, 3}, {owned, {last}, 2, 2}, {locked}}, {owned, next, locked, last}, 0);

    EXPECT_EQ(Shown("Facility102/m_LvText").at(0)->As<Label>().Text(), "Lv: 1/3");
    EXPECT_EQ(Shown("Facility104/m_LvText").at(0)->As<Label>().Text(), "Lv Max");
    for (const char* name : {"Facility104/m_EnableImage", "Facility103/m_LockImage", "Facility103/m_RequirementText"})
        EXPECT_EQ(Shown(name).size(), 1u) << name;
    for (const char* name : {"Facility102/m_LockImage", "Facility103/m_BuyButton", "Facility103/m_LevelFrame"})
        EXPECT_EQ(Shown(name).size(), 0u) << name;
}

TEST_F(ShopFacilities, TheLanternsTurnAFeverIntoASuperFever)
{
    save.m_PlayerData.m_Coin = PlayerData::coinMax;
    Open();
    LiveThrough(FeverState::Fever, "m_FeverText");
    Buy(shop().facility.GetAllData(FacilityEffect::FeverPowerup).at(0).m_Id);
    LiveThrough(FeverState::SuperFever, "m_SuperFeverText");
}
}
