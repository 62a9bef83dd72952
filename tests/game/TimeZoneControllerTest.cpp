/*
 * Moves a clock by hand and checks which day of the week the controller shows, when the next one
 * is due, which days it announces and when it resets the hints. Time passes in two ways. Pass
 * followed by Tick is time in play, while GoAway moves the clock with the background flag set, so
 * the controller has to make up for the whole gap when the flag is cleared.
 */
#include "game/week/TimeZoneController.h"

#include "foundation/contracts/Customers.h"
#include "foundation/contracts/Story.h"
#include "framework/services/ApplicationBackgroundObserver.h"
#include "mocks/framework/MockAudioPlayer.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
using namespace testing;
using enum TimeZone;

struct Hints : ICustomerHintController
{
    const std::vector<CustomerHintControllData>& customerHintControllDataList() const override { return list; }
    bool GetOpenHintState(int) override { return false; }
    void AddCustomerEnterCount(const CustomerMasterData&, FeverState) override {}
    void OpenHint(int) override {}
    void Load(std::vector<CustomerHintControllData>) override {}
    void Reset() override { ++resets; }

    std::vector<CustomerHintControllData> list;
    int resets = 0;
};

// Days of ten minutes; the hints are reset on Sunday.
struct Week : Test, Owner
{
    Week()
    {
        week.onTimeTransition().Subscribe(*this, [this](TimeZone day) { announced.push_back(day); });
    }

    void Pass(double minutes) { clock.Advance(TimeSpan::FromMinutes(minutes)); }

    // Sets the day as if it had begun that long ago: BeIn(Saturday, 5) leaves five minutes of
    // Saturday. The change time comes second, because the record set first brings none of its own.
    void BeIn(TimeZone day, double minutesIntoIt)
    {
        week.SetData({day});
        week.SetChangeTime(clock.Now() - TimeSpan::FromMinutes(minutesIntoIt));
    }

    void GoAway(double minutes)
    {
        isAway.Set(true);
        Pass(minutes);
        isAway.Set(false);
    }

    Engine::Scheduler scheduler;
    Engine::ManualClock clock;
    ReactiveProperty<bool> isAway;
    Pendral::ApplicationBackgroundObserver background{isAway};
    TutorialChecker tutorial{false};
    Pendral::MockAudioPlayer audio;
    Hints hints;
    TimeZoneController week{background, tutorial, audio, {}, hints, clock};
    std::vector<TimeZone> announced;
};

TEST_F(Week, StandsStillInTheTutorialAndThenRunsFromSunday)
{
    tutorial.isTutorial = true;
    GoAway(25);
    week.Tick();
    // The stored day stays Empty through the absence and the tick, although the view already shows
    // Sunday.
    EXPECT_EQ(week.data().m_TimeZone, Empty);
    EXPECT_EQ(week.CreateViewData(), TimeZoneViewData{Sunday});

    tutorial.isTutorial = false;
    EXPECT_EQ(week.GetTimeZone(), Sunday);
    week.Tick();
    EXPECT_EQ(week.CreateViewData().m_NextChangeTime, "00:10:00");
    for (int minute = 0; minute < 70; ++minute)
    {
        // The check stands before the clock moves, so it covers the first 69 minutes. The reset
        // may come only with the 70th, when Sunday returns.
        EXPECT_EQ(hints.resets, 0);
        Pass(1);
        week.Tick();
    }
    EXPECT_THAT(announced, ElementsAre(Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday));
    EXPECT_EQ(hints.resets, 1);
}

TEST_F(Week, CatchesUpOnTheSameGrid)
{
    // The clock stands at 12:00. Monday began at 11:31, so Tuesday began at 11:41 and Wednesday at
    // 11:51, which leaves one minute. Tuesday is skipped without being announced.
    week.Load({Monday, "20260101113100"}, "20260101113500");
    week.Tick();
    EXPECT_EQ(week.CreateViewData(), (TimeZoneViewData{Wednesday, Empty, "00:01:00"}));
    GoAway(0.5);
    EXPECT_THAT(announced, ElementsAre(Wednesday));
    // Seventy minutes are a whole week, so it is Wednesday again, and that is announced once
    // although seven days have begun.
    GoAway(70);
    EXPECT_THAT(announced, ElementsAre(Wednesday, Wednesday));
}

TEST_F(Week, ResetsHintsOnlyIfTheAbsenceReachedTheResetDay)
{
    struct Absence
    {
        TimeZone from;
        double minutesIntoIt;
        double minutes;
        bool resets;
    };
    // Count from the start of the day. Saturday with 9 + 12 = 21 minutes is past the whole of
    // Sunday, and still resets. Monday with 5 + 54 = 59 is one minute short of Sunday. Sunday with
    // 5 + 1 = 6 ends on the reset day itself and resets, but with 5 + 30 = 35 it has left that day
    // and not come round to it again.
    for (const Absence& absence : {Absence{Saturday, 5, 20, true},
                                   {Saturday, 9, 12, true},
                                   {Thursday, 5, 20, false},
                                   {Sunday, 5, 30, false},
                                   {Saturday, 5, 40, true},
                                   {Tuesday, 5, 80, true},
                                   {Monday, 5, 54, false},
                                   {Sunday, 5, 1, true},
                                   {Monday, 5, -100, false}})
    {
        hints.resets = 0;
        BeIn(absence.from, absence.minutesIntoIt);
        GoAway(absence.minutes);
        EXPECT_EQ(hints.resets, absence.resets) << ToString(absence.from) << " and " << absence.minutes;
    }
}

TEST_F(Week, MakesSenseOfOddRecordsAndClocks)
{
    // A record without a day starts a Sunday at the present time of the clock, not at the time of
    // saving.
    week.Load({}, "20260101110000");
    EXPECT_EQ(week.data(), (TimeZoneData{Sunday, "20260101120000"}));

    // The day now begins five minutes in the future, so 5 + 10 = 15 minutes remain.
    Pass(-5);
    week.Tick();
    EXPECT_EQ(week.CreateViewData(), (TimeZoneViewData{Sunday, Empty, "00:15:00"}));

    hints.resets = 0;
    // Times that cannot be read still have to give a day that began less than ten minutes ago.
    week.Load({Monday, "never"}, "never");
    EXPECT_EQ(hints.resets, 1);
    EXPECT_LT(clock.Now() - week.data().changeTime(), TimeSpan::FromMinutes(10));
}

TEST_F(Week, ADayAskedForBeginsInFiveSeconds)
{
    // Sunday is 1, so 9 lies beyond the week and is taken as its last day, Saturday.
    for (const int number : {3, 9, 1})
    {
        const std::size_t before = announced.size();
        week.ChangeTimeZoneDebug(number);
        clock.Advance(TimeSpan::FromSeconds(4.9));
        week.Tick();
        EXPECT_EQ(announced.size(), before);
        clock.Advance(TimeSpan::FromSeconds(0.1));
        week.Tick();
    }
    EXPECT_THAT(announced, ElementsAre(Tuesday, Saturday, Sunday));
}
}
}
