#pragma once

#include "engine/core/Owner.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace Engine
{
// What awaiting a task throws when that task was stopped. A task that lets it out is itself stopped, silently.
class Cancelled : public std::exception
{
public:
    const char* what() const noexcept override { return "the task was cancelled"; }
};

// The life of one coroutine call, behind a Task. It outlives the frame, so that everyone who points at a
// coroutine can find out that it is gone.
class Routine : public Activity, public std::enable_shared_from_this<Routine>
{
public:
    bool IsOver() const override { return !m_Frame; }
    // Destroys the frame: at once if it is suspended, else when it next suspends.
    void Stop() override;

    void Begin(std::coroutine_handle<> frame) { m_Frame = frame; }
    void GiveTo(Owner& owner);
    bool HasOwner() const { return m_Owner != nullptr; }
    bool IsStopped() const { return m_IsStopped; }

    // Every awaitable calls this as the coroutine suspends. False means that it has been stopped and is now gone.
    bool Suspend();
    void Resume();
    void Fail(std::exception_ptr failure) { m_Failure = std::move(failure); }
    void Finish();

    void SetAwaiter(Routine& awaiter) { m_Awaiter = awaiter.weak_from_this(); }
    // Nobody is going to ask for the result, so a failure goes to the log.
    void Abandon();
    void RethrowFailure();

private:
    void DestroyFrame();
    void ReportFailure();

    std::coroutine_handle<> m_Frame;
    Owner* m_Owner = nullptr;
    std::weak_ptr<Routine> m_Awaiter;
    std::exception_ptr m_Failure;
    bool m_IsRunning = true;
    bool m_IsStopped = false;
    bool m_IsAbandoned = false;
};
}
