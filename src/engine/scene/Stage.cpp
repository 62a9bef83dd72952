/*
 * Runs the scene's components, draws the scene and finds the node under a point. The walks over
 * components share one list, rebuilt when the tree has marked it stale. Drawing and hit testing
 * share another, m_Placed, which PlaceAll fills afresh after layout with each node's transform,
 * tint, clip and order. Destroyed nodes stay in memory until FreeDestroyedNodes, so it must not
 * run during a walk.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layout.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{
constexpr Vec2 s_LargestCanvas{1440, 2400};
constexpr Color s_BeyondCanvas{0x3a / 255.f, 0x24 / 255.f, 0x20 / 255.f};

// The point is in the node's own coordinates.
bool BlocksAt(const Node& node, Vec2 point)
{
    return (node.blocksTaps && node.LocalRect().Contains(point)) ||
           std::ranges::any_of(node.Components(), [point](const auto& component) { return component->Blocks(point); });
}
}

// The root reads m_RootSource while it is built, so that must exist first. The lasting layer is
// added second and so lies in front of the scene's.
Stage::Stage(Runtime& runtime)
    : m_RootSource{.tag = "node", .attributes = {{"size", "fill"}}, .where = "the stage"},
      m_Root(runtime, m_RootSource), m_SceneLayer(m_Root.AddChild(m_RootSource)),
      m_LastingLayer(m_Root.AddChild(m_RootSource))
{
    m_Root.position = designSize / 2;
    SetWindowSize(designSize / 2);
}

void Stage::SetWindowSize(Vec2 size)
{
    // At least one pixel each way, which keeps the density above zero for the division below.
    m_WindowSize = {std::max(size.x, 1.f), std::max(size.y, 1.f)};
    // The smaller ratio, so that the whole design fits. Were the design 1000 by 2000 in a window
    // of 1000 by 1000, the density would be 0.5, the window would show 2000 by 2000, and the
    // canvas would be cut to 1440 by 2000, starting at x = -220.
    const float density = std::min(m_WindowSize.x / designSize.x, m_WindowSize.y / designSize.y);
    const Vec2 shown = m_WindowSize / density;
    const Vec2 canvas{std::min(shown.x, s_LargestCanvas.x), std::min(shown.y, s_LargestCanvas.y)};
    m_Canvas = Rect::At((designSize - canvas) / 2, canvas);
    m_ScreenToDevice = Transform::From((m_WindowSize - designSize * density) / 2, 0, {density, density});
}

// The list is rebuilt only between walks, and nodes are freed only at the end of the frame,
// so a step may change the tree as it likes.
template <class Step>
void Stage::ForEachActiveComponent(Step step)
{
    for (Component* component : ActiveComponents())
        if (component->GetNode().IsActiveInHierarchy())
            Log::Guard([&] { step(*component); });
}

void Stage::StartComponents()
{
    // Start may add or show further components, so passes repeat until one finds nothing new.
    for (bool anyStarted = true; anyStarted;)
    {
        anyStarted = false;
        ForEachActiveComponent([&anyStarted](Component& component) {
            // Marked before Start is called, so that a Start which fails is not tried again.
            if (std::exchange(component.m_HasStarted, true))
                return;
            anyStarted = true;
            component.Start();
        });
    }
}

void Stage::UpdateComponents()
{
    ForEachActiveComponent([](Component& component) {
        // Passes over what was added or shown too late to be started.
        if (component.m_HasStarted)
            component.Update();
    });
}

void Stage::AnimateComponents()
{
    ForEachActiveComponent([](Component& component) { component.Animate(); });
}

void Stage::UpdateLayout()
{
    Layout::Arrange(m_Root, m_Canvas.Size());
}

void Stage::Draw(DrawList& list)
{
    const Rect window = Rect::At({}, m_WindowSize);
    Painter{list, {}, {}, window}.Fill(window, s_BeyondCanvas);
    for (const Placed& placed : BackToFront())
    {
        // Nodes without components are listed only because they block taps.
        if (placed.tint.a <= 0 || placed.node->Components().empty())
            continue;
        const Painter painter{list, m_ScreenToDevice * placed.toScreen, placed.tint,
                              m_ScreenToDevice.Bounds(placed.clip)};
        for (const auto& component : placed.node->Components())
            Log::Guard([&] { component->Draw(painter); });
    }
}

void Stage::FreeDestroyedNodes()
{
    // Freeing a node may destroy others, which then form the next round.
    while (!m_Destroyed.empty())
    {
        // All are taken out of the tree before any is freed: one may be inside another.
        std::vector<std::unique_ptr<Node>> detached;
        for (Node* node : std::exchange(m_Destroyed, {}))
            detached.push_back(node->Detach());
    }
}

Node* Stage::NodeAt(Vec2 point)
{
    PlaceAll();
    Node* const top = TopmostAt(point, m_Root);
    // Looks again within the favoured subtree only; if nothing there is hit, the blocking node
    // keeps the tap.
    Node* const passed = top && top->tapsPassTo ? TopmostAt(point, *top->tapsPassTo) : nullptr;
    return passed ? passed : top;
}

const std::vector<Component*>& Stage::ActiveComponents()
{
    if (std::exchange(m_IsActiveListStale, false))
    {
        m_Active.clear();
        CollectComponents(m_Root);
    }
    return m_Active;
}

// A node's components come before its descendants', and hidden branches are left out.
void Stage::CollectComponents(const Node& node)
{
    for (const auto& component : node.Components())
        m_Active.push_back(component.get());
    for (const auto& child : node.Children())
        if (child->IsActive())
            CollectComponents(*child);
}

const std::vector<Stage::Placed>& Stage::BackToFront()
{
    PlaceAll();
    // The world goes first and is then sorted by order; the interface keeps the order of the tree.
    // World orders 2 and 0 with a button between them become 0, 2, button.
    const auto interface = std::ranges::stable_partition(m_Placed, &Placed::isWorld);
    std::ranges::stable_sort(m_Placed.begin(), interface.begin(), {}, &Placed::order);
    return m_Placed;
}

void Stage::PlaceAll()
{
    UpdateLayout();
    m_Placed.clear();
    Place(m_Root, {.clip = m_Canvas});
}

void Stage::Place(Node& node, const Placed& parent)
{
    Placed placed{&node,       parent.toScreen * node.ToParent(),        parent.tint * node.ShownTint(),
                  parent.clip, node.sortingOrder.value_or(parent.order), parent.isWorld || node.isWorld};
    // Listed before its descendants, so that what comes later lies in front.
    if (node.blocksTaps || !node.Components().empty())
        m_Placed.push_back(placed);
    // Done after the node is listed, so it clips only what is below the node.
    if (node.clipsChildren)
        placed.clip = placed.clip.Intersection(placed.toScreen.Bounds(node.LocalRect()));
    for (const auto& child : node.Children())
        if (child->IsActive())
            Place(*child, placed);
}

Node* Stage::TopmostAt(Vec2 point, const Node& within) const
{
    const Placed* top = nullptr;
    for (const Placed& placed : m_Placed)
    {
        // Gives the same answer as the drawing order without sorting: a later node wins unless it
        // is in the world and the best so far is interface or has a higher order. Orders 5, 3, 5
        // leave the last one on top.
        const bool isBehind = top && placed.isWorld && (!top->isWorld || placed.order < top->order);
        // A node scaled to nothing has no inverse, so it is ruled out before the point is turned
        // into its coordinates.
        if (!isBehind && placed.clip.Contains(point) && placed.toScreen.Determinant() != 0 &&
            BlocksAt(*placed.node, placed.toScreen.Inverse().Apply(point)) && placed.node->IsInside(within))
            top = &placed;
    }
    return top ? top->node : nullptr;
}
}
