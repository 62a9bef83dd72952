#pragma once

#include "services/outside/OutsideService.h"
#include "support/RecordingLogger.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
// A local service that can be told that its dependencies are missing.
template <class Local>
struct Refusing : Local
{
    using Local::Local;

    Task<ServiceOutcome> CheckAndFixDependencies() override
    {
        ++checks;
        co_await NextFrame();
        co_return isAvailable ? ServiceOutcome() : ServiceError{1, "missing"};
    }

    bool isAvailable = true;
    int checks = 0;
};

// Frames of an eighth of a second, a wall clock that keeps up with them, and a log that can be read.
class ServiceTest : public testing::Test, public Owner
{
protected:
    static constexpr float frameSeconds = 0.125f;

    virtual void Tick() {}

    void Wait(float seconds)
    {
        for (; seconds > 0; seconds -= frameSeconds)
        {
            clock.Advance(TimeSpan::FromSeconds(frameSeconds));
            scheduler.Step(frameSeconds);
            Tick();
        }
    }

    // It must end, and end normally, within a second.
    void Finish(Task<> task)
    {
        const int errors = Engine::Log::ErrorCount();
        Wait(1);
        ASSERT_TRUE(task.IsDone());
        std::move(task).Forget();
        EXPECT_EQ(Engine::Log::ErrorCount(), errors);
    }

    Engine::Scheduler scheduler;
    Engine::ManualClock clock;
    RecordingLogger logger;
};
}
