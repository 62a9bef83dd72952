#include "engine/draw/DrawList.h"

#include <algorithm>

namespace Engine
{
float Painter::Density() const
{
    return std::max(transform.xAxis.Length(), transform.yAxis.Length());
}

void Painter::Draw(std::shared_ptr<const Bitmap> bitmap, const Rect& source, const Rect& target, Color color) const
{
    color = color * tint;
    if (color.a <= 0 || target.IsEmpty() || transform.Bounds(target).Intersection(clip).IsEmpty())
        return;
    list.push_back({std::move(bitmap), source, transform * Transform::Onto(target), color, clip});
}
}
