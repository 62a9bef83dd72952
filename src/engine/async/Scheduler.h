#pragma once

#include "engine/async/Task.h"

#include <cstdint>
#include <functional>

namespace Engine
{
enum class Phase
{
    Update,
    Animation,
    EndOfFrame,
};

// What a suspended task waits for. Make one with the functions below.
struct [[nodiscard]] Wait
{
    Phase phase = Phase::Update;
    int frames = 0;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame)
    {
        Park(*frame.promise().routine);
    }
    void await_resume() const {}

private:
    void Park(Routine& routine);
};

Wait NextFrame();
Wait Frames(int count);
// Counts frame time, so it stands still in the background. It takes at least one frame.
Wait Delay(float seconds);
// Tests once a frame, from the next frame on.
Wait WaitUntil(std::function<bool()> condition);
// After this frame has been drawn.
Wait EndOfFrame();

// The length of the current frame in seconds.
float DeltaTime();

// Keeps frame time and resumes waiting tasks, in the order in which they began to wait.
// The runtime has one; a test of tasks alone can make its own. The newest is the current one.
class Scheduler
{
public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    static Scheduler& Current();

    void BeginFrame(float seconds);
    void Run(Phase phase);
    // A whole frame with nothing in it but tasks.
    void Step(float seconds = 1.f / 60);

    float DeltaTime() const { return m_DeltaTime; }
    // Seconds of frame time so far.
    double Time() const { return m_Time; }

    void Enqueue(Routine& routine, Wait wait);

private:
    struct Waiting
    {
        std::weak_ptr<Routine> routine;
        Phase phase;
        std::int64_t frame;
        double time;
        std::function<bool()> condition;
    };

    bool IsDue(const Waiting& waiting, Phase phase) const;

    Scheduler* m_Previous;
    std::vector<Waiting> m_Waiting;
    std::vector<Waiting> m_Arrivals;
    std::int64_t m_Frame = 0;
    double m_Time = 0;
    float m_DeltaTime = 0;
};
}
