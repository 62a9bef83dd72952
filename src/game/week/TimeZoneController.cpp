/*
 * Derives the weekday from a stored day and the time it began, by counting the whole day lengths
 * since. Tick moves that pair on when a new day is reached. Load and the return from the
 * background go through CatchUp instead, which may cross many days but announces one change at
 * most. During the tutorial both Tick and CatchUp return at once.
 */
#include "game/week/TimeZoneController.h"

#include "foundation/contracts/Customers.h"
#include "foundation/contracts/Story.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/ApplicationBackgroundObserver.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kettlemoor
{
namespace
{
constexpr int s_DaysInWeek = 7;
constexpr TimeSpan s_DebugLead = TimeSpan::FromSeconds(5);

bool IsWeekday(TimeZone day)
{
    return day >= TimeZone::Sunday && day <= TimeZone::Saturday;
}

// Weekdays run from 1 to 7, so the sum is taken from 0 and shifted back: Saturday plus 1 is (6 +
// 1) % 7 + 1 = 1, Sunday. The count must not be negative: -1 from Sunday would give 0, outside the
// week.
TimeZone DaysAfter(TimeZone day, std::int64_t count)
{
    return static_cast<TimeZone>((static_cast<int>(day) - 1 + count) % s_DaysInWeek + 1);
}

std::string ClockFace(TimeSpan span)
{
    const auto seconds = std::abs(static_cast<std::int64_t>(span.TotalSeconds()));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}
}

TimeZoneController::TimeZoneController(IApplicationBackgroundObserver& background,
                                       const TutorialChecker& tutorialChecker, IAudioPlayer& audioPlayer,
                                       IParameter& parameter, ICustomerHintController& hintController,
                                       const IClock& clock)
    : m_CustomerHintController(hintController), m_TutorialChecker(tutorialChecker), m_AudioPlayer(audioPlayer),
      m_Clock(clock), m_SpanRateMinutes(parameter.m_TimeZoneMinutes),
      m_ResetTimeZone(parameter.m_CustomerHintResetTimeZone)
{
    background.isBackground().Changes().Subscribe(*this, [this](bool isBackground) {
        if (isBackground)
            m_BackgroundTime = m_Clock.Now();
        else
            CatchUp(m_BackgroundTime);
    });
}

TimeZone TimeZoneController::GetTimeZone(DateTime dateTime)
{
    if (!IsWeekday(m_Data.m_TimeZone))
        return TimeZone::Sunday;
    // A time before the stored change counts as the stored day, so a clock set back does not turn
    // the week back.
    const TimeZone day = DaysAfter(m_Data.m_TimeZone, std::max<std::int64_t>(DayOf(dateTime), 0));
    m_CurrentTimeZoneViewData.m_CurrentTimeZone = day;
    m_CurrentTimeZoneViewData.m_NextChangeTime = ClockFace(m_Data.changeTime() + DayLength() - dateTime);
    return day;
}

TimeZone TimeZoneController::GetTimeZone()
{
    return m_TutorialChecker.isTutorial ? TimeZone::Sunday : GetTimeZone(m_Clock.Now());
}

TimeZoneViewData TimeZoneController::CreateViewData() const
{
    return m_TutorialChecker.isTutorial ? TimeZoneViewData{TimeZone::Sunday} : m_CurrentTimeZoneViewData;
}

void TimeZoneController::ChangeTimeZoneDebug(int timeZoneInt)
{
    const auto wanted = static_cast<TimeZone>(std::clamp(timeZoneInt, 1, s_DaysInWeek));
    // Six days on is one day back, so the day before the wanted one is stored, with a start that
    // makes it end after the lead. The next change then goes through Tick like an ordinary one.
    m_Data.m_TimeZone = DaysAfter(wanted, s_DaysInWeek - 1);
    SetChangeTime(m_Clock.Now() + s_DebugLead - DayLength());
    m_CurrentTimeZoneViewData.m_NextTimeZone = TimeZone::Empty;
}

void TimeZoneController::Load(const TimeZoneData& srcData, const std::string& saveTimeStr)
{
    m_Data = srcData;
    CatchUp(DatetimeFormat::Parse(saveTimeStr));
}

void TimeZoneController::Tick()
{
    if (m_TutorialChecker.isTutorial)
        return;
    StartWeekIfNew();

    const DateTime now = m_Clock.Now();
    const TimeZone today = GetTimeZone(now);
    if (today == m_Data.m_TimeZone)
        return;

    // Set after GetTimeZone, which has just written today as the current day, and before Announce,
    // so that view data made by a subscriber holds both the old day and the new.
    m_CurrentTimeZoneViewData.m_CurrentTimeZone = m_Data.m_TimeZone;
    m_CurrentTimeZoneViewData.m_NextTimeZone = today;
    m_Data.m_TimeZone = today;
    // The new day starts at the tick that noticed it, whereas CatchUp keeps the old rhythm.
    SetChangeTime(now);
    Announce(today);
    if (today == m_ResetTimeZone)
        m_CustomerHintController.Reset();
}

std::int64_t TimeZoneController::DayOf(DateTime dateTime) const
{
    const std::int64_t elapsed = (dateTime - m_Data.changeTime()).microseconds;
    const std::int64_t length = DayLength().microseconds;
    // Division rounds towards zero, so a negative remainder takes off one more day: with days of 5
    // minutes, 2 minutes before the change is day -1, not 0.
    return elapsed / length - (elapsed % length < 0 ? 1 : 0);
}

void TimeZoneController::StartWeekIfNew()
{
    if (IsWeekday(m_Data.m_TimeZone))
        return;
    m_Data.m_TimeZone = TimeZone::Sunday;
    SetChangeTime(m_Clock.Now());
}

void TimeZoneController::Announce(TimeZone today)
{
    m_OnTimeTransition.Publish(today);
    m_AudioPlayer.Sound(SoundNameKeys::seTimeZoneChange);
}

void TimeZoneController::CatchUp(DateTime since)
{
    if (m_TutorialChecker.isTutorial)
        return;
    StartWeekIfNew();
    m_CurrentTimeZoneViewData.m_NextTimeZone = TimeZone::Empty;

    const DateTime now = m_Clock.Now();
    const TimeZone today = GetTimeZone(now);
    // Must come before SetChangeTime, because both day numbers count from the stored change.
    ResetHintsAfterAbsence(today, DayOf(now) - DayOf(since));
    // The same weekday may also be a whole week later, so an absence longer than a day counts as a
    // change too.
    if (today == m_Data.m_TimeZone && now - since <= DayLength())
        return;

    Announce(today);
    m_Data.m_TimeZone = today;
    // Days go on beginning when they would have, had the player stayed.
    SetChangeTime(now - TimeSpan{(now - m_Data.changeTime()).microseconds % DayLength().microseconds});
}

void TimeZoneController::ResetHintsAfterAbsence(TimeZone today, std::int64_t daysBegun)
{
    if (m_ResetTimeZone == TimeZone::Empty)
        return;
    const int sinceReset = (static_cast<int>(today) - static_cast<int>(m_ResetTimeZone) + s_DaysInWeek) % s_DaysInWeek;
    // A larger count means that the last reset day began during the absence. If today is two days
    // past it, three days must have begun. On the reset day itself the count does not matter.
    if (sinceReset == 0 || daysBegun > sinceReset)
        m_CustomerHintController.Reset();
}
}
