#pragma once

#include "engine/core/Geometry.h"

namespace Engine
{
struct Element;

// How large a node wants to be along one axis.
struct Length
{
    enum class Kind
    {
        Auto,
        Fixed,
        Fill,
    };

    Kind kind = Kind::Auto;
    float pixels = 0;

    static constexpr Length Fixed(float pixels) { return {Kind::Fixed, pixels}; }
    static constexpr Length Fill() { return {Kind::Fill}; }
};

// What layout needs to know of a node. docs/views.md explains each field under its attribute.
struct Box
{
    enum class Flow
    {
        Overlay,
        Row,
        Column,
        Grid,
    };

    static Box Read(const Element& element);

    Length width;
    Length height;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Insets margin;
    Insets padding;
    bool floats = false;

    Flow flow = Flow::Overlay;
    Vec2 gap;
    int columns = 1;
    // 0 is the start, 1 the end.
    float align = 0.5f;
    float justify = 0.5f;
};
}
