#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{
Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 from{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 to{std::min(Right(), other.Right()), std::min(Bottom(), other.Bottom())};
    return At(from, {std::max(0.f, to.x - from.x), std::max(0.f, to.y - from.y)});
}

Rect Rect::Union(const Rect& other) const
{
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    const Vec2 from{std::min(x, other.x), std::min(y, other.y)};
    const Vec2 to{std::max(Right(), other.Right()), std::max(Bottom(), other.Bottom())};
    return At(from, to - from);
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const
{
    const Vec2 size{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                    std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
    return Rect::At(Apply(rect.Center()) - size / 2, size);
}

Transform Transform::Inverse() const
{
    const float determinant = Determinant();
    if (determinant == 0)
        return {};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = inverse.Turn(origin) * -1;
    return inverse;
}
}
