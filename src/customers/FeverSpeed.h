#pragma once

#include "foundation/data/Enums.h"

namespace Kettlemoor
{
// Which of three speeds is in force.
constexpr float FeverSpeed(FeverState state, float normal, float fever, float superFever)
{
    return state == FeverState::SuperFever ? superFever : state == FeverState::Fever ? fever : normal;
}
}
