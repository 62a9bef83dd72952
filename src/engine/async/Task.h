#pragma once

#include "engine/async/Routine.h"

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{
template <class T>
class Task;

namespace Detail
{
template <class T>
struct Outcome : Routine
{
    std::optional<T> value;
};

template <>
struct Outcome<void> : Routine
{
};

template <class T>
struct PromiseBase
{
    struct FinalAwaiter : std::suspend_always
    {
        Routine& routine;
        void await_suspend(std::coroutine_handle<>) noexcept { routine.Finish(); }
    };

    std::suspend_never initial_suspend() { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, *routine}; }
    void unhandled_exception() { routine->Fail(std::current_exception()); }

    std::shared_ptr<Outcome<T>> routine = std::make_shared<Outcome<T>>();
};

template <class T>
struct Returning : PromiseBase<T>
{
    void return_value(T value) { this->routine->value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : PromiseBase<void>
{
    void return_void() {}
};
}

// A coroutine that starts inside the call and goes on from the frame loop. Await it or Forget() it.
//
// A member coroutine of an Owner belongs to that object; any other belongs to whoever holds the Task. When the
// owner ends, the coroutine is destroyed where it waits, and its awaiter gets Cancelled.
// Take parameters by value, and never make a capturing lambda a coroutine.
template <class T = void>
class [[nodiscard]] Task
{
public:
    struct promise_type : Detail::Returning<T>
    {
        promise_type() = default;

        template <class Self, class... Parameters>
            requires std::is_convertible_v<Self*, Owner*>
        explicit promise_type(Self& self, Parameters&...) : owner(&self)
        {
        }

        Task get_return_object()
        {
            this->routine->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            if (owner)
                this->routine->GiveTo(*owner);
            return Task(this->routine);
        }

        Owner* owner = nullptr;
    };

    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) = delete;
    ~Task()
    {
        if (m_Routine)
            m_Routine->Abandon();
    }

    bool IsDone() const { return m_Routine->IsOver(); }

    // Hands it to another owner, typically a member group that is stopped when the work is no longer wanted.
    Task OwnedBy(Owner& owner) &&
    {
        m_Routine->GiveTo(owner);
        return std::move(*this);
    }

    // Lets it run on for as long as its owner lives. A failure is logged.
    void Forget() &&
    {
        const Task forgotten = std::move(*this);
        if (!forgotten.IsDone() && !forgotten.m_Routine->HasOwner())
            throw std::logic_error("a task without an owner was forgotten");
    }
    void Forget(Owner& owner) && { std::move(*this).OwnedBy(owner).Forget(); }

    bool await_ready() const { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame)
    {
        Routine& awaiter = *frame.promise().routine;
        // Even with nothing to wait for, an awaiter whose owner has just ended goes no further.
        if (IsDone() && !awaiter.IsStopped())
            return false;
        if (awaiter.Suspend())
            m_Routine->SetAwaiter(awaiter);
        return true;
    }

    T await_resume()
    {
        m_Routine->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return std::move(*m_Routine->value);
    }

private:
    explicit Task(std::shared_ptr<Detail::Outcome<T>> routine) : m_Routine(std::move(routine)) {}

    std::shared_ptr<Detail::Outcome<T>> m_Routine;
};

// Waits for a task and gives what it threw, if anything: for tidying up after either outcome.
Task<std::exception_ptr> FailureOf(Task<> task);

// Waits for every one of them, then throws the first failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);
Task<> WhenAll(Task<> first, Task<> second);
}
