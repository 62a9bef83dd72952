/*
 * Plays the shop screen through the driver and checks what a player would see, hear and keep. Each
 * test opens the shop, sets something going by a tap, a key, a payment or a moved clock, and lets
 * play time pass before it looks. Several catch the game halfway, with coins in flight, a dialog
 * on its way or a failing disk, so their waits are part of what they test.
 */
#include "engine/ui/Pager.h"
#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
using namespace testing;

struct ShopScreen : ShopTest
{
    int Coins() { return shop().player.GetHaveCoin(); }
    void Pay(int coins) { shop().player.GenerateCoin({.m_AddCoin = coins, .m_CoinGeneratePosition = {540, 1000}}); }
};

TEST_F(ShopScreen, CoinsCountOnlyAsTheyLand)
{
    Open();
    const int before = Coins();
    Pay(1000);
    // Two seconds in, the coins are still flying and the purse has not moved. Three more seconds
    // bring them all down.
    driver->Wait(2);
    EXPECT_THAT(Shown("CoinView"), SizeIs(Gt(1u)));
    EXPECT_EQ(Coins(), before);
    driver->Wait(3);
    EXPECT_THAT(Shown("CoinView"), IsEmpty());
    EXPECT_EQ(Shown("HeaderView/m_Coin").at(0)->As<Label>().Text(), std::to_string(before + 1000));
}

TEST_F(ShopScreen, ASaveCreditsTheCoinsOnTheirWayOnceAndOneByOne)
{
    Open();
    const int before = Coins();
    const int threeLevels = ThresholdOf(shop().master.m_ShopLevelDataList, 3);
    Pay(threeLevels - 100);
    // The second payment follows while the first is still under way, so the save made on leaving
    // must count both: (threeLevels - 100) + 100 on top of what was there. Coins still in flight
    // must not be credited again when they land.
    driver->Wait(2.5f);
    Pay(100);
    driver->GoAway(1);
    EXPECT_EQ(shop().player.playerData(), (PlayerData{before + threeLevels, 4, threeLevels}));
    EXPECT_THAT(Shown("CoinView"), Not(IsEmpty()));
    driver->Wait(4);
    EXPECT_EQ(Coins(), before + threeLevels);

    Pay(77);
    // The game ends with the 77 still on their way, so only the save can bring them back.
    Restart();
    WaitForShop();
    EXPECT_EQ(Coins(), before + threeLevels + 77);
}

TEST_F(ShopScreen, AFailedSaveKeepsThePlayerInTheShopWithAWorkingBackKey)
{
    Open();
    driver->SetDiskFull(true);
    driver->Press(Engine::Key::Back);
    ASSERT_TRUE(WaitForDialog(ModalIndex::Error));
    driver->SetDiskFull(false);
    // The first press closes the error and must leave the player in the shop. Only the next one
    // leads to the title, now that the disk takes the save.
    driver->Press(Engine::Key::Back);
    ASSERT_TRUE(WaitForDialog(-1));
    EXPECT_EQ(driver->Runtime().SceneName(), "Game");
    driver->Press(Engine::Key::Back);
    EXPECT_TRUE(driver->WaitUntil([this] { return driver->Runtime().SceneName() == "Title"; }, 5));
}

TEST_F(ShopScreen, AFailedSaveIsReportedOnReturnAndThrownAtQuit)
{
    Open();
    driver->SetDiskFull(true);
    driver->GoAway(10);
    EXPECT_TRUE(WaitForDialog(ModalIndex::Error));
    EXPECT_THROW(driver->Quit(), std::system_error);
}

TEST_F(ShopScreen, TheBackKeyDoesNotLeaveUnderADialogThatIsOnItsWay)
{
    Open();
    shop().common.modalChanger.Push(ModalIndex::Bustle);
    // As the menu does when it has opened, whatever else loading has set going.
    shop().common.backKey.Enable(true);
    driver->Press(Engine::Key::Back);
    driver->Wait(4);
    EXPECT_EQ(driver->Runtime().SceneName(), "Game");
    EXPECT_EQ(driver->Dialog(), static_cast<int>(ModalIndex::Bustle));
}

TEST_F(ShopScreen, TheCountdownComesBackAfterTwoDaysInQuickSuccession)
{
    Open();
    const Label& countdown = Shown("m_ChangeWeekDayTime").at(0)->As<Label>();
    for (int day = 0; day < 2; ++day)
    {
        // The rate is in minutes and the clock moves in seconds. The second day arrives 0.3
        // seconds after the first, while the countdown is still hidden from that one.
        driver->MoveClock(shop().timeZone.spanRateMinutes() * 60);
        driver->Wait(0.3f);
        EXPECT_EQ(countdown.color.a, 0);
    }
    driver->Wait(3);
    EXPECT_EQ(countdown.color.a, 1);
    EXPECT_EQ(Shown("m_WeekDay").at(0)->As<Engine::Pager>().CenteredPage(), 2);
}

TEST_F(ShopScreen, TheTelephoneAndTheTelevisionAnswerOnlyWhenTheyHaveSomethingToSay)
{
    Open();
    driver->Tap("PhoneView");
    driver->Tap("TvView");
    driver->Wait(1);
    EXPECT_EQ(driver->Dialog(), -1);
    EXPECT_THAT(Sounds(), Each(Not(StartsWith("SE_C"))));

    // The cast gives access to Publish, so the same delivery can be announced a second time while
    // the telephone already rings. The ring must still be there just once, and answering must end
    // it.
    auto& bell = static_cast<Subject<std::optional<DeliveryViewData>>&>(shop().delivery.onTelephone());
    shop().delivery.ActiveDebug();
    ASSERT_TRUE(driver->WaitUntil([this] { return !Shown("PhoneView/m_Active").empty(); }, 5));
    bell.Publish(shop().deliveryModalRepository.viewData);
    driver->Wait(1);
    EXPECT_THAT(Sounds(), Contains("SE_Call").Times(1));
    driver->Tap("PhoneView");
    EXPECT_TRUE(WaitForDialog(ModalIndex::Delivery));
    EXPECT_THAT(Sounds(), Not(Contains("SE_Call")));
}
}
}
