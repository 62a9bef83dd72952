/*
 * Puts the engine's frame time behind an interface and scales it by 1000, so 0.02 seconds reads as
 * 20.
 */
#pragma once

#include "engine/async/Scheduler.h"

namespace Pendral
{
class ITimer
{
public:
    virtual ~ITimer() = default;
    virtual float deltaTimeMillisecond() const = 0;
};

// Frame time in milliseconds.
class Timer : public ITimer
{
public:
    float deltaTimeMillisecond() const override { return Engine::DeltaTime() * 1000; }
};
}
