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
    GetNode().pose.tint = interactable ? Color() : m_DisabledTint;
}

// The dip does not shrink the target, or a press near the edge would be lost.
bool Control::Blocks(Vec2 point) const
{
    return GetNode().LocalRect().Contains(point * CurrentScale());
}

void Control::Animate()
{
    if (m_Depth == 0 || m_PressScale == 1)
        return;
    if (!m_IsHeld)
        m_Depth = std::max(0.f, m_Depth - DeltaTime() / s_RiseSeconds);
    GetNode().pose.scale = Vec2{1, 1} * CurrentScale();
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
    if (Accepts(pointer))
        m_IsHeld = false;
}

void Control::OnClick(const Pointer& pointer)
{
    if (m_IsInteractable && Accepts(pointer))
        Activate(pointer);
}
}
