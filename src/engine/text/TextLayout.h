#pragma once

#include "engine/core/Geometry.h"
#include "engine/text/Shaping.h"

namespace Engine
{
struct TextStyle
{
    float size = 36;
    float minSize = 36;
    // In ems.
    float lineHeight = 1.25f;
    // 0 is the left or the top, 1 the right or the bottom.
    Vec2 align{0.5f, 0.5f};
    bool wraps = true;
};

// Shaped text broken into lines, at the largest size that fits its room. All is in design pixels, so a text breaks
// in the same places in every window.
struct TextLayout
{
    struct Line
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        // In ems, without the blanks at its end.
        float width = 0;
    };

    // Either side of the room may be infinite. Setting a text again in its own extent gives the same lines.
    static TextLayout Fit(const std::vector<Character>& text, const TextStyle& style, Vec2 room);

    // Where each character starts on its baseline, from the top left corner of a box of this size.
    std::vector<Vec2> Pens(const std::vector<Character>& text, const TextStyle& style, Vec2 box) const;

    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 extent;
    // Not if it sticks out, or if a word had to be cut.
    bool fits = true;
};

// How far the middle of a line is above its baseline, in ems. It centres capitals, digits and ideographs alike.
inline constexpr float middleAboveBaseline = 0.36f;
}
