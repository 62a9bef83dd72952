#pragma once

#include "engine/scene/Box.h"

#include <vector>

namespace Engine
{
class Node;

// Sizes and places nodes by their boxes. It descends only into what has changed.
class Layout
{
public:
    static void Arrange(Node& node, Vec2 size);
    // Lays out a hidden node as if it were shown, once its shown ancestors have been arranged.
    static void ArrangeHidden(Node& node);

private:
    // The room on offer along one axis: exactly so much, or at most so much.
    struct Offer
    {
        float pixels;
        bool isExact;

        Offer Less(float used) const;
        // What a child that asks for this length gets of it.
        Offer For(Length length, float margins) const;
    };

    struct Room
    {
        Offer width;
        Offer height;
    };

    // A child's place within its parent's content, margins included.
    struct Slot
    {
        Node* child;
        Rect rect;
    };

    static Vec2 Measure(Node& node, Room room);
    static Vec2 MeasureOuter(Node& child, Room room);
    static Vec2 Flow(const Node& node, Room room, std::vector<Slot>& slots);
    static Vec2 FlowOverlay(Room room, std::vector<Slot>& slots);
    static Vec2 FlowLine(const Box& box, Room room, std::vector<Slot>& slots);
    static Vec2 FlowGrid(const Box& box, Room room, std::vector<Slot>& slots);
    static void Put(Node& child, const Rect& outer);
    static void PutAtAnchor(Node& child, const Rect& area);
};
}
