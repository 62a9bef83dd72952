/*
 * Switches between two sets of parts and, inside a group, turns the other toggles off when this
 * one goes on.
 */
#include "engine/ui/Toggle.h"

namespace Engine
{
Toggle::Toggle(Node& node) : Control(node)
{
    ShowState();
}

void Toggle::SetOn(bool on)
{
    if (on == m_IsOn)
        return;
    m_IsOn = on;
    ShowState();
    // The others publish their change before this one does. They are set to off, so they do not
    // search the group in turn.
    if (const Node* const group = Group(); group && on)
        SwitchOffOthers(*group);
    m_OnValueChanged.Publish(on);
}

// In a group, a tap never leaves all of them off.
void Toggle::Activate(const Pointer&)
{
    // In a group this asks for on, and SetOn ignores it if already on.
    SetOn(!m_IsOn || Group());
}

Node* Toggle::Group() const
{
    Node* node = GetNode().Parent();
    while (node && !node->FindComponent<ToggleGroup>())
        node = node->Parent();
    return node;
}

void Toggle::SwitchOffOthers(const Node& within)
{
    for (std::size_t index = 0; index < within.Children().size(); ++index)
    {
        const Node& child = *within.Children()[index];
        // A nested group is left alone, as its toggles answer to it.
        if (auto* const other = child.FindComponent<Toggle>(); other && other != this)
            other->SetOn(false);
        else if (!child.FindComponent<ToggleGroup>())
            SwitchOffOthers(child);
    }
}

void Toggle::ShowState()
{
    for (Node* part : Parts("On"))
        part->SetActive(m_IsOn);
    for (Node* part : Parts("Off"))
        part->SetActive(!m_IsOn);
}
}
