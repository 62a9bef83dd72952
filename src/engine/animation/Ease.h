#pragma once

#include <optional>
#include <string_view>

namespace Engine
{
enum class Ease
{
    Linear,
    In,
    Out,
    InOut,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    Step,
    InCubic,
    OutCubic,
};

// Bends progress from 0 to 1. In, Out and InOut are quadratic.
float Eased(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);
}
