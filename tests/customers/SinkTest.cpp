/*
 * Runs a real dish sink, and a seat manager wired to it, against mocked views and partners. The
 * Seats fixture extends Sink, so both groups of tests work on the same kind of sink, whose waiting
 * and washing counts decide whether a seat can be cleared. Time moves through Pass; a wash begins
 * when the mocked view reports a press, and what the sink shows comes back through the overridden
 * view calls.
 */
#include "customers/Fixtures.h"
#include "customers/seats/SeatManager.h"
#include "customers/sink/DishWashController.h"
#include "framework/services/ILogger.h"
#include "framework/services/ITimer.h"
#include "mocks/customers/MockDishWashPresenter.h"
#include "mocks/customers/MockSeatObjectManager.h"
#include "mocks/delivery/MockDeliveryChecker.h"
#include "mocks/framework/MockAudioPlayer.h"
#include "mocks/kitchen/MockFeverChecker.h"
#include "mocks/kitchen/MockFoodCookChecker.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
struct SinkView : MockDishWashPresenter
{
    void AddDish(int dishCount, int) override { pile = dishCount; }
    void ViewMaxDishWarning() override { ++warnings; }
    void Wash() override { washer = "staff"; }
    void CookWash(bool isCooking) override { washer = isCooking ? "nobody" : "cook"; }

    int pile = 0;
    int warnings = 0;
    std::string washer;
};

struct SeatViews : MockSeatObjectManager
{
    void SetDishColor(bool isMax) override { areTinted = isMax; }

    bool areTinted = false;
};

// Hands the sink a subject the tests can publish on: true means the delivery staff are out and
// cannot wash.
struct Deliveries : MockDeliveryChecker
{
    Subject<bool>& onDeliveryStaff() override { return staffOut; }

    Subject<bool> staffOut;
};

// A wash takes five seconds.
struct Sink : testing::Test, Owner
{
    Sink()
    {
        sink.onWashEnd().Subscribe(*this, [this] { ++washesEnded; });
    }

    void Pass(float seconds)
    {
        // A quarter is exact in binary, so 4.75 gives 19 steps and 5 gives 20 with no rounding
        // drift, which lets a test stop one step before a wash ends.
        for (; seconds > 0; seconds -= 0.25f)
        {
            scheduler.Step(0.25f);
            sink.Tick();
        }
    }

    std::pair<int, int> WaitingAndWashing() const
    {
        return {sink.dishWashData().m_DishCount, sink.dishWashData().m_WashCount};
    }

    Engine::Scheduler scheduler;
    SinkView view;
    Pendral::MockAudioPlayer audio;
    MockFeverChecker fever;
    Parameter parameter;
    Deliveries delivery;
    MockFoodCookChecker cooker;
    Pendral::Timer timer;
    DishWashController sink{view, audio, fever, parameter, delivery, cooker, timer};
    int washesEnded = 0;
};

// Two seats are there from the start, and three more can be bought.
struct Seats : Sink
{
    Facilities& Furnished()
    {
        facilities.seats = {
            {.m_EffectId = 1, .m_Int = 2, .m_Enable = true}, {.m_EffectId = 2}, {.m_EffectId = 3, .m_Int = 3}};
        return facilities;
    }

    int DineAndLeave(const std::string& guid)
    {
        const int seat = seats.SelectSeat(guid).value().m_Id;
        seats.AddDishFromCustomerId(guid, 3, {FoodType::Ramen, FoodType::MainDish, FoodType::SideDish});
        seats.RemoveCustomer(guid);
        return seat;
    }

    Facilities facilities;
    SeatViews views;
    Random random{1};
    Pendral::EngineLogger logger;
    // Furnished runs while this member is being built, so the manager is handed a filled seat
    // list; facilities must stay declared above it.
    SeatManager seats{views, Furnished(), sink, fever, random, logger};
};
}

TEST_F(Sink, LoadsAddedDuringAWashWaitForTheNext)
{
    // The pile is capped at 8, so of 12 dishes 8 go into the wash. The two added later only wait,
    // and the second press neither moves them nor restarts the five seconds.
    sink.AddDishDebug(12);
    view.EmulateOnWash();
    sink.AddDish();
    sink.AddDish();
    Pass(4.75f);
    view.EmulateOnWash();
    EXPECT_EQ(WaitingAndWashing(), std::pair(2, 8));
    EXPECT_EQ(view.pile, 8);

    Pass(0.25f);
    EXPECT_EQ(WaitingAndWashing(), std::pair(2, 0));
    EXPECT_EQ(view.pile, 2);
    EXPECT_EQ(washesEnded, 1);
}

TEST_F(Sink, WhoeverIsFreeWashesAndWithNobodyFreeItClearsAtOnce)
{
    const std::tuple<bool, bool, std::string> cases[] = {
        {false, false, "staff"}, {false, true, "staff"}, {true, false, "cook"}, {true, true, "nobody"}};
    for (const auto& [isOut, isCooking, washer] : cases)
    {
        delivery.staffOut.Publish(isOut);
        cooker.onCookState().Set(isCooking);
        sink.AddDishDebug(3);
        view.EmulateOnWash();
        EXPECT_EQ(view.washer, washer);
        EXPECT_EQ(WaitingAndWashing(), std::pair(0, washer == "nobody" ? 0 : 3));
        // Finishes the wash so that the next case starts with an empty sink. The case with nobody
        // free has none to finish, hence three ends for four cases.
        Pass(5);
    }
    EXPECT_EQ(washesEnded, 3);
}

TEST_F(Sink, TheCookDropsEverythingForAnOrder)
{
    delivery.staffOut.Publish(true);
    sink.AddDishDebug(3);
    view.EmulateOnWash();
    sink.AddDish();
    // An order empties both counts, the three in the wash and the one waiting, and the dropped
    // wash reports no end.
    cooker.onCookState().Set(true);
    EXPECT_EQ(WaitingAndWashing(), std::pair(0, 0));
    Pass(5);
    EXPECT_EQ(washesEnded, 0);
}

TEST_F(Sink, ASavedWashStartsOver)
{
    sink.Load({.m_DishCount = 1, .m_WashCount = 4});
    Pass(4.75f);
    EXPECT_EQ(washesEnded, 0);
    Pass(0.25f);
    EXPECT_EQ(washesEnded, 1);
    EXPECT_EQ(view.pile, 1);
}

TEST_F(Seats, AreClaimedOnceEachAndMoreComeWithAFacility)
{
    EXPECT_EQ(seats.SelectSeatTutorial("a"), SeatIndexData{1});
    EXPECT_EQ(seats.SelectSeat("a"), SeatIndexData{1});
    EXPECT_EQ(seats.SelectSeat("b"), SeatIndexData{2});
    EXPECT_EQ(seats.SelectSeat("c"), std::nullopt);

    facilities.seats.back().m_Enable = true;
    facilities.bought.Publish({});
    EXPECT_EQ(seats.GetFreeSheetCount(), 3);
    EXPECT_EQ(seats.SelectSeatTutorial("c"), SeatIndexData{3});
}

TEST_F(Seats, StayTakenUntilTheSinkHasRoomForTheirDishes)
{
    sink.AddDishDebug(7);
    // Three foods from one customer count as one load: 7 + 1 fills the sink at 8. The second load
    // is refused with a warning and keeps its seat until a wash has taken the pile.
    const int first = DineAndLeave("a");
    const int second = DineAndLeave("b");
    EXPECT_EQ(seats.GetFreeSheetCount(), 0);

    views.RemoveDish(first);
    views.RemoveDish(second);
    EXPECT_EQ(seats.GetFreeSheetCount(), 1);
    EXPECT_EQ(view.warnings, 1);
    EXPECT_TRUE(views.areTinted);

    view.EmulateOnWash();
    views.RemoveDish(second);
    EXPECT_EQ(seats.GetFreeSheetCount(), 2);
    EXPECT_EQ(WaitingAndWashing(), std::pair(1, 8));
    EXPECT_FALSE(views.areTinted);
}

TEST_F(Seats, AFeverClearsEveryDishAndCountsNone)
{
    sink.AddDishDebug(8);
    DineAndLeave("a");
    // The fever wipes the full pile and the dishes a left; b's, cleared during the fever, free the
    // seat without adding to the sink.
    fever.onEnable().Set(FeverState::SuperFever);
    views.RemoveDish(DineAndLeave("b"));
    EXPECT_EQ(seats.GetFreeSheetCount(), 2);
    EXPECT_EQ(WaitingAndWashing(), std::pair(0, 0));
    EXPECT_FALSE(views.areTinted);
}
}
