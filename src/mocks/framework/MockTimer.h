/*
 * Keeps the span between two looks at the given clock, in a loop that starts in the constructor
 * and looks once a frame.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "framework/Prelude.h"
#include "framework/services/ITimer.h"

namespace Pendral
{
// Measures each frame by the wall clock.
class MockTimer : public ITimer, public Owner
{
public:
    explicit MockTimer(const Engine::IClock& clock) : m_Clock(clock) { Measure().Forget(); }

    float deltaTimeMillisecond() const override { return static_cast<float>(m_Span.TotalMilliseconds()); }
    void Dispose() { StopActivities(); }

private:
    Task<> Measure()
    {
        Engine::DateTime before = m_Clock.Now();
        while (true)
        {
            const Engine::DateTime now = m_Clock.Now();
            // The exchange yields the earlier time and stores the new one: looks at 100 ms and 116
            // ms give 16 ms.
            m_Span = now - std::exchange(before, now);
            co_await NextFrame();
        }
    }

    // Held by reference, so the clock must outlive the timer.
    const Engine::IClock& m_Clock;
    Engine::TimeSpan m_Span;
};
}
