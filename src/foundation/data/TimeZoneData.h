/*
 * Holds two plain records about the weekday: one keeps when it began, as text that is converted on
 * each access, and the other carries the current and next weekday for display.
 */
#pragma once

#include "foundation/data/DatetimeFormat.h"
#include "foundation/data/Enums.h"

#include <string>

namespace Kettlemoor
{
// Today's weekday in the game, and when it began.
struct TimeZoneData
{
    TimeZone m_TimeZone = TimeZone::Empty;
    std::string m_ChangeTimeStr = DatetimeFormat::unset;

    // Parses the text anew at each call, so the text stays the only copy of the time and the two
    // cannot disagree.
    Engine::DateTime changeTime() const { return DatetimeFormat::Parse(m_ChangeTimeStr); }
    void SetChangeTime(Engine::DateTime time) { m_ChangeTimeStr = DatetimeFormat::Format(time); }

    bool operator==(const TimeZoneData&) const = default;
};

struct TimeZoneViewData
{
    TimeZone m_CurrentTimeZone = TimeZone::Empty;
    TimeZone m_NextTimeZone = TimeZone::Empty;
    std::string m_NextChangeTime;

    bool operator==(const TimeZoneViewData&) const = default;
};
}
