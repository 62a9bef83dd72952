/*
 * Keeps the frame count and frame time, and resumes parked coroutines when their waits are due.
 * Awaiting a Wait suspends the routine and queues it in m_Arrivals; Run moves the arrivals to
 * m_Waiting and resumes what is due in that phase. BeginFrame must come before the frame's Run
 * calls, since deadlines are compared with its counters.
 */
#include "engine/async/Scheduler.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>

namespace Engine
{
namespace
{
// A longer frame counts as this much: after a stall of 2 seconds, time moves on by a third of a
// second.
constexpr float s_LongestFrame = 1.f / 3;

Scheduler* s_Current = nullptr;
}

void Wait::Park(Routine& routine)
{
    if (routine.Suspend())
        Scheduler::Current().Enqueue(routine, std::move(*this));
}

Wait NextFrame()
{
    return Frames(1);
}

Wait Frames(int count)
{
    return {.frames = count};
}

Wait Delay(float seconds)
{
    return {.frames = 1, .seconds = seconds};
}

Wait WaitUntil(std::function<bool()> condition)
{
    return {.frames = 1, .condition = std::move(condition)};
}

Wait EndOfFrame()
{
    return {.phase = Phase::EndOfFrame};
}

float DeltaTime()
{
    return Scheduler::Current().DeltaTime();
}

Scheduler::Scheduler() : m_Previous(std::exchange(s_Current, this)) {}

Scheduler::~Scheduler()
{
    // Schedulers have to end in the reverse of the order they were made in, or s_Current is left
    // on the wrong one.
    s_Current = m_Previous;
}

Scheduler& Scheduler::Current()
{
    if (!s_Current)
        throw std::logic_error("tasks need a scheduler");
    return *s_Current;
}

void Scheduler::BeginFrame(float seconds)
{
    ++m_Frame;
    m_DeltaTime = std::clamp(seconds, 0.f, s_LongestFrame);
    m_Time += m_DeltaTime;
}

void Scheduler::Run(Phase phase)
{
    // Tasks that suspend during the walk queue up apart, so the list holds still.
    std::ranges::move(m_Arrivals, std::back_inserter(m_Waiting));
    m_Arrivals.clear();

    for (Waiting& waiting : m_Waiting)
    {
        const auto routine = waiting.routine.lock();
        // A routine that is gone or over falls through to be dropped; Resume does nothing for one
        // that is over.
        if (routine && !routine->IsOver() && !IsDue(waiting, phase))
            continue;
        // Emptied before the resume to mark the entry for removal. If the routine waits again,
        // that is a new entry in m_Arrivals.
        waiting.routine.reset();
        if (routine)
            routine->Resume();
    }
    std::erase_if(m_Waiting, [](const Waiting& waiting) { return waiting.routine.expired(); });
}

void Scheduler::Step(float seconds)
{
    BeginFrame(seconds);
    for (const Phase phase : {Phase::Update, Phase::Animation, Phase::EndOfFrame})
        Run(phase);
}

void Scheduler::Enqueue(Routine& routine, Wait wait)
{
    // Waits become absolute deadlines. In frame 10 at time 2.0, Delay(0.5) is due from frame 11
    // and time 2.5 on, while EndOfFrame, with no frames to wait, can still be due in frame 10.
    m_Arrivals.push_back({routine.weak_from_this(), wait.phase, m_Frame + wait.frames, m_Time + wait.seconds,
                          std::move(wait.condition)});
}

bool Scheduler::IsDue(const Waiting& waiting, Phase phase) const
{
    if (waiting.phase != phase || m_Frame < waiting.frame || m_Time < waiting.time)
        return false;
    // A condition that throws ends its wait rather than throwing again every frame.
    bool isDue = true;
    if (waiting.condition)
        Log::Guard([&] { isDue = waiting.condition(); });
    return isDue;
}
}
