/*
 * Checks how many guests are seated after time away and for when the reminder is scheduled.
 * Arrivals works through the shop's own manager by going away and coming back. DesertedShop builds
 * a second GameManager on the same shop's parts, but with its own guest selector, notifications
 * and away flag, so a test can call Load or flip the flag and read the result at once. The seats
 * are shared with the real shop, so the free count shows what the second manager claims.
 */
#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
using namespace testing;

struct Arrivals : ShopTest
{
    // Puts the next ordinary guest far off, so that those counted come from the time away.
    Arrivals() { save.m_CustomerControllData.m_SpanTime = 1000; }

    int Guests() { return static_cast<int>(shop().customerManager.customerDataList().size()); }
    int Interval() { return shop().parameter.m_BackgroundCustomerSpan * 60; }
};

// A second manager of the same shop, which nobody wants to visit.
struct DesertedShop : Arrivals
{
    struct Nobody : ICustomerSelector
    {
        // Null is the answer for no guest. GetTutorial returns a reference and cannot say so,
        // hence it aborts if it is ever asked.
        const CustomerMasterData* Select(const std::vector<CustomerData>&) override { return nullptr; }
        const CustomerMasterData& GetTutorial() const override { std::abort(); }
        void SelectDebug(int) override {}
    } nobody;

    struct Reminders : ILocalPushNotification
    {
        Task<> RequestPermission() override { co_return; }
        void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
        // Emptying the list here means that it holds only what was scheduled since the last
        // clearing.
        void AllClear() override { delays.clear(); }
        void AddSchedule(const std::string&, const std::string&, int, int delay, const std::string&) override
        {
            delays.push_back(delay);
        }

        std::vector<int> delays;
    } reminders;

    DesertedShop()
    {
        // The manager takes parts of an open shop, so Open comes first and the manager waits in an
        // optional. The members it refers to are declared before it and therefore outlive it.
        Open();
        GameLifetimeScope& s = shop();
        manager.emplace(GameManager::Shop{s.player,
                                          s.customerManager,
                                          s.seatManager,
                                          nobody,
                                          s.customerFoodSelector,
                                          s.customerSpan,
                                          s.recipeManager,
                                          s.foodEventHandler,
                                          s.requestRamenManager,
                                          s.ramenHelpChecker,
                                          s.storyTrigger,
                                          s.storyRepository,
                                          s.tutorialChecker,
                                          s.information,
                                          s.hintRepository,
                                          s.rewardChecker,
                                          s.delivery,
                                          reminders,
                                          s.common.modalChanger,
                                          s.loadChecker,
                                          s.common.audioPlayer,
                                          s.base.localize},
                        background, s.parameter, driver->Runtime().clock, driver->Runtime().random);
    }

    ReactiveProperty<bool> isAway;
    Pendral::ApplicationBackgroundObserver background{isAway};
    std::optional<GameManager> manager;
};

TEST_F(Arrivals, OneGuestSitsDownForEachWholeIntervalAway)
{
    Open();
    // Two absences, each one second short, do not add up to a guest. Nor does a clock put back
    // count, and 3 intervals less a second give 2 guests.
    driver->GoAway(Interval() - 1);
    driver->GoAway(Interval() - 1);
    EXPECT_EQ(Guests(), 0);
    driver->GoAway(-10 * Interval());
    EXPECT_EQ(Guests(), 0);
    driver->GoAway(3 * Interval() - 1);
    EXPECT_EQ(Guests(), 2);
    EXPECT_EQ(shop().customerSpan.customerControllData().m_CustomerCount, 0);
    EXPECT_THAT(shop().customerManager.customerDataList().front().m_Guid, MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(Arrivals, ASaveFromTheYear2000FillsTheShopAndAnOlderOneIsNotBelieved)
{
    // The first moment of 2000 is still accepted and fills every usable seat, however many
    // intervals have passed. One second earlier, the time is refused and nobody comes.
    save.m_SaveTime = "20000101000000";
    Open();
    EXPECT_EQ(Guests(), shop().facility.GetEnableSeatCount());

    save.m_SaveTime = "19991231235959";
    Open();
    EXPECT_EQ(Guests(), 0);
}

TEST_F(DesertedShop, TheSeatClaimedForNobodyIsGivenBack)
{
    const int free = shop().seatManager.GetFreeSheetCount();
    // A date long past makes guests due. Each needs a seat before the selector is asked, so a seat
    // not returned would lower the free count.
    manager->Load(DateTime::From(2020, 1, 1));
    EXPECT_EQ(shop().seatManager.GetFreeSheetCount(), free);
}

TEST_F(DesertedShop, TheReminderComesWhenTheShopWouldBeFullOrElseNextDay)
{
    isAway.Set(true);
    EXPECT_THAT(reminders.delays, ElementsAre(shop().seatManager.GetFreeSheetCount() * Interval()));
    isAway.Set(false);

    // With no seat free, the time until full would be 0, so the reminder falls back to a day: 24 *
    // 60 * 60 = 86,400 seconds. The flag went back to false above so that setting it again is a
    // change.
    for (int free = shop().seatManager.GetFreeSheetCount(); free > 0; --free)
        shop().seatManager.SelectSeat(std::to_string(free));
    isAway.Set(true);
    EXPECT_THAT(reminders.delays, ElementsAre(86'400));
}
}
}
