/*
 * Steps a callback through eased progress by elapsed time; with no duration it is called just
 * once, with 1.
 */
#include "engine/animation/Tween.h"

#include "engine/async/Scheduler.h"

namespace Engine
{
Task<> Tween(float seconds, Ease ease, std::function<void(float)> apply)
{
    for (float time = 0; time < seconds; time += DeltaTime())
    {
        apply(Eased(ease, time / seconds));
        co_await Wait{.phase = Phase::Animation, .frames = 1};
    }
    apply(1);
}
}
