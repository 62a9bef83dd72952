#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{
// Pixels as 0xAARRGGBB with the alpha multiplied in, row by row from the top.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The one thing that renderers draw: a tinted piece of a bitmap on a parallelogram.
struct Quad
{
    // None gives a plain fill. A bitmap never changes once it has been drawn.
    std::shared_ptr<const Bitmap> bitmap;
    // In the bitmap's pixels.
    Rect source;
    // From the unit square to device pixels.
    Transform placement;
    Color tint;
    // In device pixels.
    Rect clip;

    bool IsUpright() const { return placement.xAxis.y == 0 && placement.yAxis.x == 0; }
    // No pixel outside this is touched.
    Rect Reach() const;
    // 1 for each side that is part of the picture's outline, 0 for a cut that another piece may abut.
    Insets Outline() const;

    friend bool operator==(const Quad&, const Quad&) = default;
};

// A frame's picture, back to front. Two equal lists look the same, which is how a still screen is noticed.
using DrawList = std::vector<Quad>;

// Where and how one node draws.
struct Painter
{
    DrawList& list;
    // From the node's own design pixels to device pixels.
    Transform transform;
    Color tint;
    Rect clip;

    // Device pixels per design pixel.
    float Density() const;
    bool Shows(const Rect& target, Color color) const;
    void Draw(std::shared_ptr<const Bitmap> bitmap, const Rect& source, const Rect& target, Color color) const;
    void Fill(const Rect& target, Color color) const { Draw(nullptr, {}, target, color); }
};
}
