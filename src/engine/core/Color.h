#pragma once

#include <optional>
#include <string_view>

namespace Engine
{
// Components from 0 to 1, the alpha not multiplied in. White by default, which as a tint changes nothing.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // "#rrggbb", "#rrggbbaa" or a palette name, and optionally ":alpha".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};
}
