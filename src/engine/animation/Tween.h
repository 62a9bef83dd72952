#pragma once

#include "engine/animation/Ease.h"
#include "engine/async/Task.h"

#include <functional>

namespace Engine
{
// Calls `apply` with eased progress: with 0 at once, then every frame, and with 1 at the end.
Task<> Tween(float seconds, Ease ease, std::function<void(float)> apply);
}
