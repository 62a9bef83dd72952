/*
 * Combines tasks by turning what they throw into values, so one failure doesn't keep the others
 * from being awaited.
 */
#include "engine/async/Task.h"

namespace Engine
{
Task<std::exception_ptr> FailureOf(Task<> task)
{
    try
    {
        co_await task;
        co_return nullptr;
    }
    catch (...)
    {
        co_return std::current_exception();
    }
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr firstFailure;
    // Tasks start when they are called, so awaiting them in turn doesn't run them in turn. Each is
    // awaited even after a failure; only the storing is conditional.
    for (Task<>& task : tasks)
        if (const auto failure = co_await FailureOf(std::move(task)); !firstFailure)
            firstFailure = failure;
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

Task<> WhenAll(Task<> first, Task<> second)
{
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    tasks.push_back(std::move(second));
    return WhenAll(std::move(tasks));
}
}
