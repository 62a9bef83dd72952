/*
 * Maps linear progress onto easing curves and finds a curve by its text name. Eased settles both
 * ends itself, so the formulas only shape what lies between, where the back and elastic curves may
 * leave the range 0 to 1. ParseEase gives nothing for an unknown name.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{
float InBack(float t)
{
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A fall and three ever smaller hops, all on the same parabola.
float OutBounce(float t)
{
    // Stretched so that the hops meet at 1, 2 and 2.5, where both neighbours give 1: at time 2,
    // 0.25 + 0.75 and 0.0625 + 0.9375.
    const float time = t * 2.75f;
    const auto hop = [time](float middle, float top) { return (time - middle) * (time - middle) + top; };
    return time < 1      ? hop(0, 0)
           : time < 2    ? hop(1.5f, 0.75f)
           : time < 2.5f ? hop(2.25f, 0.9375f)
                         : hop(2.625f, 0.984375f);
}
}

float Eased(Ease ease, float t)
{
    // Makes the end exact for every curve; OutElastic's formula would stop slightly off 1, and
    // Step has no other way to reach it.
    if (t <= 0 || t >= 1)
        return std::clamp(t, 0.f, 1.f);
    switch (ease)
    {
    case Ease::Linear:
        break;
    case Ease::In:
        return t * t;
    case Ease::Out:
        return t * (2 - t);
    case Ease::InOut:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        // InBack turned about the middle, so it overshoots 1 near the end instead of dipping below
        // 0 at the start.
        return 1 - InBack(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::OutElastic:
        return 1 - std::exp2(-10 * t) * std::cos(t * 20 * std::numbers::pi_v<float> / 3);
    case Ease::Step:
        return 0;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name)
{
    // In the order of the enumerators, since the index found is cast straight to Ease.
    constexpr std::array<std::string_view, 11> names{"linear",  "in",       "out",        "in-out",
                                                     "in-back", "out-back", "out-bounce", "out-elastic",
                                                     "step",    "in-cubic", "out-cubic"};
    const auto* const found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Ease>(found - names.begin()));
}
}
