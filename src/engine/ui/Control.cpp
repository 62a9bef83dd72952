/*
 * Tracks a press and shows it by scaling the node. OnPress sets the full depth at once, Animate
 * holds it until the release and then lets it fade, and OnClick passes accepted clicks on to
 * Activate.
 */
#include "engine/ui/Control.h"

#include "engine/async/Scheduler.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine
{
namespace
{
constexpr float s_RiseSeconds = 0.1f;
}

Control::Control(Node& node) : Component(node)
{
    if (Setting().Has("src") || Setting().Has("color"))
        node.Add<Image>();
}

void Control::SetInteractable(bool interactable)
{
    m_IsInteractable = interactable;
    GetNode().shade = interactable ? Color() : m_DisabledTint;
}

// The dip does not shrink the target, or a press near the edge would be lost.
bool Control::Blocks(Vec2 point) const
{
    // At a scale of 0.9, a press where the edge was at 100 arrives as 111.1 and is brought back to
    // 100.
    return GetNode().LocalRect().Contains(point * GetNode().pressScale);
}

void Control::OnDisable()
{
    // Ends a press that was under way, so the node does not come back still dipped.
    m_IsHeld = false;
    m_Depth = 0;
    GetNode().pressScale = 1;
}

void Control::Animate()
{
    if (!m_IsHeld)
        m_Depth = std::max(0.f, m_Depth - DeltaTime() / s_RiseSeconds);
    GetNode().pressScale = Lerp(1.f, m_PressScale, m_Depth);
}

void Control::OnPress(const Pointer& pointer)
{
    if (!m_IsInteractable || !Accepts(pointer))
        return;
    m_IsHeld = true;
    m_Depth = 1;
}

void Control::OnRelease(const Pointer& pointer)
{
    // Interactability is not asked here, so a control disabled during a press can still rise.
    if (Accepts(pointer))
        m_IsHeld = false;
}

void Control::OnClick(const Pointer& pointer)
{
    if (m_IsInteractable && Accepts(pointer))
        Activate(pointer);
}
}
