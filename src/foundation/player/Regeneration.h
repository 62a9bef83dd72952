#pragma once

#include "foundation/Prelude.h"

#include <string>

namespace Kettlemoor
{
// Brings points back, one a span: by frame time while the game runs, and by the wall clock for the time it did not.
// It works on two fields of its owner's saved record.
class Regeneration
{
public:
    static constexpr float defaultSpan = 45;

    // The first span starts now.
    Regeneration(int& points, std::string& startTime, const IClock& clock);

    // The span that is running keeps its length.
    void SetSpan(float seconds) { m_Span = seconds; }
    float SecondsUntilFull(int max) const;

    void Advance(float seconds, int max);
    // Counts the spans since the start time. A clock that was set back takes points away.
    void CatchUp(int max);
    // Leaving the full state starts a fresh span.
    void Spend(int cost, int max);
    // Forgets the time up to now, as far as a catch-up is concerned.
    void MarkStartTime();

private:
    void StartSpan();

    int& m_Points;
    std::string& m_StartTime;
    const IClock& m_Clock;
    float m_Span = defaultSpan;
    float m_WaitTime = defaultSpan;
};
}
