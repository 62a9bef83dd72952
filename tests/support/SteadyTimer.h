#pragma once

#include "framework/services/ITimer.h"

// Every frame is as long as the test says.
struct SteadyTimer : Pendral::ITimer
{
    float deltaTimeMillisecond() const override { return milliseconds; }

    float milliseconds = 1000;
};
