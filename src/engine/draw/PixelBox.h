#pragma once

#include "engine/core/Geometry.h"

namespace Engine
{
// Whole device pixels, from the left and the top up to but not including the right and the bottom.
struct PixelBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The pixels whose centres lie in the rectangle: of two rectangles that abut, exactly one has each pixel.
    static PixelBox Of(const Rect& rect);

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelBox Intersection(const PixelBox& other) const;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Where in a pixel it is asked what covers it. Layouts put edges on the very centre all the time, and there a
// rounding error would give the pixel to both neighbours or to neither.
inline constexpr Vec2 pixelCenter{0.5037f, 0.5023f};
}
