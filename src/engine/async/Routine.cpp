/*
 * Drives one coroutine frame from its start to its end. Either Finish, reached from the final
 * suspend, or Stop destroys the frame, and an empty m_Frame then marks the routine as over. A
 * running frame can't be destroyed, so Stop only raises m_IsStopped and the next Suspend carries
 * it out. A failure waits in m_Failure for an awaiter to rethrow it or, after Abandon, for the
 * log.
 */
#include "engine/async/Routine.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"

#include <utility>

namespace Engine
{
void Routine::Stop()
{
    if (IsOver())
        return;
    m_IsStopped = true;
    m_Owner = nullptr;
    if (m_IsRunning)
        return;

    // The promise inside the frame may hold the last reference to this object, so a local one
    // keeps it alive past DestroyFrame.
    const auto self = shared_from_this();
    m_Failure = std::make_exception_ptr(Cancelled());
    DestroyFrame();
    // The awaiter may be the next to go in the same teardown, so it hears of this from the frame loop.
    if (const auto awaiter = m_Awaiter.lock(); awaiter && !awaiter->IsOver())
        Scheduler::Current().Enqueue(*awaiter, {});
}

void Routine::GiveTo(Owner& owner)
{
    if (IsOver())
        return;
    if (m_Owner)
        m_Owner->Disown(*this);
    m_Owner = &owner;
    owner.Own(shared_from_this());
}

bool Routine::Suspend()
{
    // Cleared before Stop, which would otherwise take the frame for running and return without
    // destroying it.
    m_IsRunning = false;
    if (!m_IsStopped)
        return true;
    Stop();
    return false;
}

void Routine::Resume()
{
    if (IsOver())
        return;
    const auto self = shared_from_this();
    m_IsRunning = true;
    m_Frame.resume();
}

void Routine::Finish()
{
    const auto self = shared_from_this();
    DestroyFrame();
    if (m_IsAbandoned)
        ReportFailure();
    else if (const auto awaiter = m_Awaiter.lock())
        awaiter->Resume();
}

void Routine::Abandon()
{
    m_IsAbandoned = true;
    m_Awaiter.reset();
    if (IsOver())
        ReportFailure();
    else if (!HasOwner())
        Stop();
}

void Routine::RethrowFailure()
{
    if (m_Failure)
        std::rethrow_exception(std::exchange(m_Failure, nullptr));
}

void Routine::DestroyFrame()
{
    m_Owner = nullptr;
    // The handle is emptied first, so a destructor inside the frame that calls back here already
    // finds the routine over.
    std::exchange(m_Frame, nullptr).destroy();
}

void Routine::ReportFailure()
{
    try
    {
        RethrowFailure();
    }
    catch (const Cancelled&)
    {
        return;
    }
    catch (...)
    {
        Log::CurrentException();
    }
}
}
