/*
 * Works out a size and a place for the nodes of a tree: sizes are gathered from below, places are
 * handed down from above. Arrange takes a node's final size, has Flow measure the children and
 * give them slots, and Put then places a child and arranges it in turn. Measuring goes through the
 * same Flow functions, but drops the slots and keeps only the size. A clean node whose size is
 * unchanged ends the descent, so a change to a box must be followed by InvalidateLayout to be
 * seen.
 */
#include "engine/scene/Layout.h"

#include "engine/scene/Component.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{
constexpr float s_Unlimited = std::numeric_limits<float>::infinity();

Vec2 Max(Vec2 a, Vec2 b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
}

Layout::Offer Layout::Offer::Less(float used) const
{
    // Stops at zero, so padding wider than the room leaves nothing rather than a negative size.
    return {std::max(0.f, pixels - used), isExact};
}

// A fixed length ignores both the offer and the margins, which MeasureOuter adds afterwards. Of
// exactly 300 with margins of 20, fill gets exactly 280, auto at most 280, and a fixed 100 exactly
// 100.
Layout::Offer Layout::Offer::For(Length length, float margins) const
{
    if (length.kind == Length::Kind::Fixed)
        return {length.pixels, true};
    return {Less(margins).pixels, isExact && length.kind == Length::Kind::Fill};
}

void Layout::Arrange(Node& node, Vec2 size)
{
    // InvalidateLayout marks the ancestors too, up to the first hidden node, so a clean node has
    // no shown descendant waiting for layout.
    if (!node.m_NeedsLayout && node.m_Size == size)
        return;
    node.m_Size = size;
    // Cleared before the descent, so that an invalidation made during it, say from OnLayout, stays
    // marked for the next pass.
    node.m_NeedsLayout = false;

    const Rect content = node.LocalRect().Inset(node.m_Box.padding);
    std::vector<Slot> slots;
    Flow(node, {{content.width, true}, {content.height, true}}, slots);
    for (const Slot& slot : slots)
        Put(*slot.child, Rect::At(content.Origin() + slot.rect.Origin(), slot.rect.Size()));

    // Floating children come after the flow, and against the whole node, padding included; they
    // add nothing to its measured size.
    for (const auto& child : node.m_Children)
        if (child->m_IsActive && child->m_Box.floats)
            PutAtAnchor(*child, node.LocalRect());
    for (const auto& component : node.m_Components)
        component->OnLayout();
}

// Climbs to the nearest shown ancestor, then lays out on the way back down. A hidden node has no
// slot in its parent's flow, so it is put at its anchor; one that is merely inside a hidden node
// was arranged along with its parent.
void Layout::ArrangeHidden(Node& node)
{
    if (node.m_IsActiveInHierarchy)
        return;
    Node& parent = *node.m_Parent;
    ArrangeHidden(parent);
    if (!node.m_IsActive)
        PutAtAnchor(node, parent.LocalRect().Inset(node.m_Box.floats ? Insets{} : parent.m_Box.padding));
}

Vec2 Layout::Measure(Node& node, Room room)
{
    // With both axes settled the content has no say, so the subtree need not be measured.
    if (room.width.isExact && room.height.isExact)
        return {room.width.pixels, room.height.pixels};

    // Content wraps to a width, but takes whatever height it needs.
    if (!room.height.isExact)
        room.height.pixels = s_Unlimited;
    const Vec2 padding = node.m_Box.padding.Total();
    const Room inner{room.width.Less(padding.x), room.height.Less(padding.y)};

    std::vector<Slot> slots;
    Vec2 content = Flow(node, inner, slots);
    for (const auto& component : node.m_Components)
        content = Max(content, component->Measure({inner.width.pixels, inner.height.pixels}));
    return {room.width.isExact ? room.width.pixels : content.x + padding.x,
            room.height.isExact ? room.height.pixels : content.y + padding.y};
}

Vec2 Layout::MeasureOuter(Node& child, Room room)
{
    const Box& box = child.m_Box;
    const Vec2 margins = box.margin.Total();
    return Measure(child, {room.width.For(box.width, margins.x), room.height.For(box.height, margins.y)}) + margins;
}

// Gives each child in the flow its slot, and returns the size that they need together.
Vec2 Layout::Flow(const Node& node, Room room, std::vector<Slot>& slots)
{
    for (const auto& child : node.m_Children)
        if (child->m_IsActive && !child->m_Box.floats)
            slots.push_back({child.get()});
    // FlowLine counts the gaps as the number of slots less one, which would wrap round for none.
    if (slots.empty())
        return {};
    if (node.m_Box.flow == Box::Flow::Overlay)
        return FlowOverlay(room, slots);
    return node.m_Box.flow == Box::Flow::Grid ? FlowGrid(node.m_Box, room, slots) : FlowLine(node.m_Box, room, slots);
}

Vec2 Layout::FlowOverlay(Room room, std::vector<Slot>& slots)
{
    Vec2 needed;
    for (Slot& slot : slots)
    {
        const Box& box = slot.child->m_Box;
        const Vec2 size = MeasureOuter(*slot.child, room);
        // The child's pivot lands on the anchor: in a width of 400, a child 100 wide with both at
        // 0.5 starts at 200 - 50 = 150.
        slot.rect = Rect::At(Vec2{room.width.pixels, room.height.pixels} * box.anchor - size * box.pivot, size);
        needed = Max(needed, size);
    }
    return needed;
}

// Worked out as for a row; a column swaps the axes on the way in and out.
Vec2 Layout::FlowLine(const Box& box, Room room, std::vector<Slot>& slots)
{
    const bool isRow = box.flow == Box::Flow::Row;
    const auto turned = [isRow](Vec2 v) { return isRow ? v : Vec2{v.y, v.x}; };
    const Offer along = isRow ? room.width : room.height;
    const Offer across = isRow ? room.height : room.width;
    const float gap = turned(box.gap).x;
    // There is nothing definite to share while the length is only a limit, so fill then counts as
    // auto.
    const auto kindOf = [&](const Slot& slot) {
        const Length::Kind kind = (isRow ? slot.child->m_Box.width : slot.child->m_Box.height).kind;
        return kind == Length::Kind::Fill && !along.isExact ? Length::Kind::Auto : kind;
    };

    Vec2 needed{gap * static_cast<float>(slots.size() - 1), 0};
    const auto measureEach = [&](Length::Kind kind, Offer share) {
        for (Slot& slot : slots)
        {
            if (kindOf(slot) != kind)
                continue;
            slot.rect = Rect::At({}, MeasureOuter(*slot.child, isRow ? Room{share, across} : Room{across, share}));
            const Vec2 size = turned(slot.rect.Size());
            needed = {needed.x + size.x, std::max(needed.y, size.y)};
        }
    };
    // In this order, so that a text wraps to what the icon beside it leaves.
    measureEach(Length::Kind::Fixed, along);
    measureEach(Length::Kind::Auto, along.Less(needed.x));
    // In a row of exactly 300 with gaps of 10, a fixed 50, an auto that takes 80 and one fill: the
    // gaps make 20, the fixed child 70, the auto child is offered 230 and makes it 150, and the
    // fill child gets the remaining 150.
    if (const auto sharers = std::ranges::count(slots, Length::Kind::Fill, kindOf))
        measureEach(Length::Kind::Fill, {along.Less(needed.x).pixels / static_cast<float>(sharers), true});

    float cursor = (along.pixels - needed.x) * box.justify;
    for (Slot& slot : slots)
    {
        const Vec2 size = turned(slot.rect.Size());
        slot.rect = Rect::At(turned({cursor, (across.pixels - size.y) * box.align}), slot.rect.Size());
        cursor += size.x + gap;
    }
    return turned(needed);
}

// Every cell is as large as the largest child.
Vec2 Layout::FlowGrid(const Box& box, Room room, std::vector<Slot>& slots)
{
    const auto columns = static_cast<float>(box.columns);
    // The gaps come off before the division: 320 with 3 columns and gaps of 10 gives (320 - 20) /
    // 3 = 100 a cell.
    const Offer cellWidth{room.width.Less(box.gap.x * (columns - 1)).pixels / columns, room.width.isExact};
    Vec2 cell;
    for (Slot& slot : slots)
    {
        slot.rect = Rect::At({}, MeasureOuter(*slot.child, {cellWidth, {s_Unlimited, false}}));
        cell = Max(cell, slot.rect.Size());
    }

    const float rows = std::ceil(static_cast<float>(slots.size()) / columns);
    const Vec2 needed = (cell + box.gap) * Vec2{columns, rows} - box.gap;
    const Vec2 origin = (Vec2{room.width.pixels, room.height.pixels} - needed) * Vec2{box.align, box.justify};
    float index = 0;
    for (Slot& slot : slots)
    {
        // Fills row by row: in 3 columns, index 4 goes to column 1 of row 1, counted from zero.
        const Vec2 corner = (cell + box.gap) * Vec2{std::fmod(index, columns), std::floor(index / columns)};
        slot.rect = Rect::At(origin + corner + (cell - slot.rect.Size()) / 2, slot.rect.Size());
        ++index;
    }
    return needed;
}

void Layout::Put(Node& child, const Rect& outer)
{
    const Rect rect = outer.Inset(child.m_Box.margin);
    // An outer rectangle at (10, 10) of 120 by 60, with margins of 10 all round, leaves 100 by 40
    // at (20, 20); a pivot in the middle is then placed at (70, 40).
    child.m_Placed = rect.Origin() + rect.Size() * child.m_Box.pivot;
    Arrange(child, rect.Size());
}

void Layout::PutAtAnchor(Node& child, const Rect& area)
{
    // A flow of one child, with the area as exact room, so that a fill length takes the whole of
    // it.
    std::vector<Slot> slots{{&child}};
    FlowOverlay({{area.width, true}, {area.height, true}}, slots);
    Put(child, Rect::At(area.Origin() + slots[0].rect.Origin(), slots[0].rect.Size()));
}
}
