#pragma once

#include "engine/core/Random.h"

#include <string>

namespace Kettlemoor
{
// The same JSON but for one number, flag, text or list, which is given an awkward value.
std::string ChangeAValue(const std::string& json, Engine::Random& random);
}
