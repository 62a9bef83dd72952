/*
 * Counts down to the next point during play and works out from the stored start time what a pause
 * has earned. Each new span resets both the countdown and that time, so the two describe the same
 * span.
 */
#include "foundation/player/Regeneration.h"

#include "foundation/data/DatetimeFormat.h"

#include <algorithm>
#include <cmath>

namespace Kettlemoor
{
Regeneration::Regeneration(int& points, std::string& startTime, const IClock& clock)
    : m_Points(points), m_StartTime(startTime), m_Clock(clock)
{
    StartSpan();
}

float Regeneration::SecondsUntilFull(int max) const
{
    if (m_Points >= max)
        return 0;
    const float missing = static_cast<float>(max) - static_cast<float>(m_Points);
    // With a span of 45, 20 seconds left and 3 points missing: 135 + (20 - 45) = 110.
    return std::max(0.f, m_Span * missing + (m_WaitTime - m_Span));
}

void Regeneration::Advance(float seconds, int max)
{
    if (m_Points >= max)
        return;
    m_WaitTime -= seconds;
    if (m_WaitTime > 0)
        return;
    StartSpan();
    ++m_Points;
}

void Regeneration::CatchUp(int max)
{
    const DateTime now = m_Clock.Now();
    const double elapsed = (now - DatetimeFormat::Parse(m_StartTime)).TotalSeconds();
    // After 100 seconds at 45 a span, two points are added, 35 seconds remain, and the start time
    // moves to 10 seconds ago, so no second is counted twice.
    const double intoSpan = std::fmod(elapsed, m_Span);
    m_Points = static_cast<int>(std::clamp<double>(m_Points + std::trunc(elapsed / m_Span), 0, max));
    m_WaitTime = static_cast<float>(m_Span - intoSpan);
    m_StartTime = DatetimeFormat::Format(now - TimeSpan::FromSeconds(intoSpan));
}

void Regeneration::Spend(int cost, int max)
{
    if (m_Points >= max)
        StartSpan();
    m_Points = std::max(0, m_Points - cost);
}

void Regeneration::MarkStartTime()
{
    m_StartTime = DatetimeFormat::Format(m_Clock.Now());
}

void Regeneration::StartSpan()
{
    m_WaitTime = m_Span;
    MarkStartTime();
}
}
