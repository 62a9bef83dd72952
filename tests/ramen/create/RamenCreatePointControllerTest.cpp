/*
 * Tests points that come back with time, both by ticks and by the wall clock after a load or a
 * stay in the background. The fixture is itself the timer, and each tick counts as 25 seconds.
 */
#include "ramen/create/RamenCreatePointController.h"

#include "framework/services/ApplicationBackgroundObserver.h"
#include "framework/services/ITimer.h"

#include <gtest/gtest.h>

namespace Kettlemoor
{
namespace
{
struct RamenCreatePointControllerTest : testing::Test, ITimer
{
    float deltaTimeMillisecond() const override { return 25'000; }
    int Points() const { return points.ramenCreatePointData().m_RamenCreatePoint; }

    Engine::ManualClock clock{DateTime::From(2026, 1, 1, 12)};
    ReactiveProperty<bool> isAway;
    Pendral::ApplicationBackgroundObserver background{isAway};
    RamenCreatePointController points{background, *this, clock, Parameter{.m_maxRamenCP = 24}};
};

TEST_F(RamenCreatePointControllerTest, AnAttemptIsPaidForAndEarnedBack)
{
    points.FullRecover();
    points.Use({.m_NeedPoint = 2});
    points.Tick();
    // Two points short take 90 seconds, 45 for each, so one tick leaves 65 and the second brings
    // the first point.
    EXPECT_EQ(points.CreateViewData().m_RecoverSpanStr, "0:01:05");
    points.Tick();
    EXPECT_EQ(Points(), 23);
}

TEST_F(RamenCreatePointControllerTest, FollowsTheWallClockEitherWay)
{
    // The save is 100 seconds old, enough for two points.
    points.Load({10, "20260101115820"});
    EXPECT_EQ(Points(), 12);
    // Ten hours fill up to the limit of 24; a clock set back by 200 seconds takes four points
    // away.
    for (const auto& [secondsAway, expected] : {std::pair(36'000, 24), std::pair(-200, 20)})
    {
        isAway.Set(true);
        clock.Advance(TimeSpan::FromSeconds(secondsAway));
        isAway.Set(false);
        EXPECT_EQ(Points(), expected);
    }
}
}
}
