#pragma once

namespace Engine
{
struct Vec2
{
    float x = 0;
    float y = 0;

    float Length() const { return __builtin_sqrtf(x * x + y * y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * t;
}

struct Insets
{
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

// A rectangle by its top left corner and its size.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect At(Vec2 origin, Vec2 size) { return {origin.x, origin.y, size.x, size.y}; }

    constexpr Vec2 Origin() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return Origin() + Size() / 2; }
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    constexpr Rect Inset(const Insets& by) const { return At({x + by.left, y + by.top}, Size() - by.Total()); }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps (x, y) to origin + xAxis * x + yAxis * y.
struct Transform
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform From(Vec2 position, float degrees, Vec2 scale);
    // Takes the unit square onto a rectangle.
    static constexpr Transform Onto(const Rect& rect) { return {{rect.width, 0}, {0, rect.height}, rect.Origin()}; }

    constexpr Vec2 Turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + Turn(point); }
    // The smallest upright rectangle round the transformed one.
    Rect Bounds(const Rect& rect) const;
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // A transform that flattens everything has no inverse and gives the identity.
    Transform Inverse() const;

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner)
    {
        return {outer.Turn(inner.xAxis), outer.Turn(inner.yAxis), outer.Apply(inner.origin)};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};
}
