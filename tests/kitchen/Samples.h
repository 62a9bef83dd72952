#pragma once

#include "foundation/data/FoodData.h"
#include "framework/services/ITimer.h"

namespace Kettlemoor
{
inline FoodMasterData Food(int id, int portions = 2, int milliseconds = 1000)
{
    return {.m_Id = id, .m_CookCount = portions, .m_CookTimeMillisecond = milliseconds};
}

// Every frame is as long as the test says.
struct SteadyTimer : Pendral::ITimer
{
    float deltaTimeMillisecond() const override { return milliseconds; }

    float milliseconds = 1000;
};
}
