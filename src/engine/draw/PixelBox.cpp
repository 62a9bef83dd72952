#include "engine/draw/PixelBox.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
constexpr float s_Farthest = 1 << 24;

int FirstPixelFrom(float edge)
{
    // Unlike std::clamp, these also make a number of what is not one.
    return static_cast<int>(std::ceil(std::fmin(std::fmax(edge, -s_Farthest), s_Farthest)));
}
}

PixelBox PixelBox::Of(const Rect& rect)
{
    return {FirstPixelFrom(rect.x - pixelCenter.x), FirstPixelFrom(rect.y - pixelCenter.y),
            FirstPixelFrom(rect.Right() - pixelCenter.x), FirstPixelFrom(rect.Bottom() - pixelCenter.y)};
}

PixelBox PixelBox::Intersection(const PixelBox& other) const
{
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}
}
