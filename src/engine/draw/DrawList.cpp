#include "engine/draw/DrawList.h"

#include <algorithm>

namespace Engine
{
Rect Quad::Reach() const
{
    const float fringe = IsUpright() ? 0 : -1;
    return placement.Bounds({0, 0, 1, 1}).Inset({fringe, fringe, fringe, fringe}).Intersection(clip);
}

Insets Quad::Outline() const
{
    if (!bitmap)
        return {1, 1, 1, 1};
    const auto isOuter = [](float pixelsBeyond) { return pixelsBeyond < 0.01f ? 1.f : 0.f; };
    return {isOuter(source.y), isOuter(bitmap->width - source.Right()), isOuter(bitmap->height - source.Bottom()),
            isOuter(source.x)};
}

float Painter::Density() const
{
    return std::max(transform.xAxis.Length(), transform.yAxis.Length());
}

bool Painter::Shows(const Rect& target, Color color) const
{
    return color.a * tint.a > 0 && !target.IsEmpty() && !transform.Bounds(target).Intersection(clip).IsEmpty();
}

void Painter::Draw(std::shared_ptr<const Bitmap> bitmap, const Rect& source, const Rect& target, Color color) const
{
    if (Shows(target, color))
        list.push_back({std::move(bitmap), source, transform * Transform::Onto(target), color * tint, clip});
}
}
