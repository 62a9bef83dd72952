/*
 * Builds a food record for tests from an id, portions and cooking time.
 */
#pragma once

#include "foundation/data/FoodData.h"

namespace Kettlemoor
{
inline FoodMasterData Food(int id, int portions = 2, int milliseconds = 1000)
{
    return {.m_Id = id, .m_CookCount = portions, .m_CookTimeMillisecond = milliseconds};
}
}
