/*
 * Carries queued input to the components under the pointer or in focus. Dispatch delivers the
 * events in order, with positions turned from device into design pixels. Each pointer that comes
 * down on a node gets an entry in m_Presses, which lives until it goes up, is cancelled or comes
 * down again. That entry starts as a possible tap and may turn into a drag, which rules out the
 * click. A click also moves the focus, which decides who gets keys and text.
 */
#include "engine/scene/InputRouter.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{
// In design pixels: how far a finger may wander and still be tapping.
constexpr float s_DragThreshold = 24;

InputTarget* TargetOf(const Handle<Component>& component)
{
    return dynamic_cast<InputTarget*>(component.Get());
}

// Walks from the node up through its parents and returns the first target that wants the event.
// The predicate may itself act, as Catch and OnWheel do, so targets further up are not asked once
// one has said true.
template <class Wants>
Handle<Component> NearestTaker(Node* node, Wants wants)
{
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (auto* target = dynamic_cast<InputTarget*>(component.get()); target && wants(*target))
                return *component;
    return {};
}

Handle<Component> NearestTapTaker(Node* node)
{
    return NearestTaker(node, [](const InputTarget& target) { return target.TakesTaps(); });
}
}

void InputRouter::Dispatch()
{
    // A key counts as pressed from the Dispatch that delivers it until the next one begins.
    m_PressedKeys.clear();
    // The queue is emptied before delivery, so whatever a handler adds to it waits for the next
    // Dispatch.
    for (const InputEvent& event : std::exchange(m_Queue, {}))
        Log::Guard([&] { Deliver(event); });
}

bool InputRouter::WasPressed(Key key) const
{
    return std::ranges::find(m_PressedKeys, key) != m_PressedKeys.end();
}

Node* InputRouter::TapReceiverAt(Vec2 screenPoint)
{
    Node* const hit = m_Stage.NodeAt(screenPoint);
    const Handle<Component> taker = NearestTapTaker(hit);
    // With no taker, the answer is the node that was hit, or null if there was none.
    return taker ? &taker->GetNode() : hit;
}

void InputRouter::Deliver(const InputEvent& event)
{
    const Pointer pointer{event.pointerId, m_Stage.ScreenToDevice().Inverse().Apply(event.position)};
    switch (event.kind)
    {
    case InputEvent::Kind::PointerDown:
        return PointerDown(pointer);
    case InputEvent::Kind::PointerMove:
        return PointerMove(pointer);
    case InputEvent::Kind::PointerUp:
    case InputEvent::Kind::PointerCancel:
        return PointerUp(pointer, event.kind == InputEvent::Kind::PointerUp);
    case InputEvent::Kind::Wheel:
        NearestTaker(m_Stage.NodeAt(pointer.position),
                     [&](InputTarget& target) { return target.OnWheel(event.wheel); });
        return;
    case InputEvent::Kind::KeyDown:
        m_PressedKeys.push_back(event.key);
        if (InputTarget* const focus = TargetOf(m_Focus))
            focus->OnKey(event.key);
        return;
    case InputEvent::Kind::Text:
        if (InputTarget* const focus = TargetOf(m_Focus))
            focus->OnText(event.text);
        return;
    }
}

void InputRouter::PointerDown(const Pointer& pointer)
{
    // If this id still has a press, its release was missed, and it ends here without a click.
    PointerUp(pointer, false);
    Node* const hit = m_Stage.NodeAt(pointer.position);
    if (!hit)
        return;
    // Catching a list in flight is not a tap on whichever row was passing.
    const Handle<Component> caught = NearestTaker(hit, [](InputTarget& target) { return target.Catch(); });
    const Handle<Component> tapped = caught ? Handle<Component>() : NearestTapTaker(hit);
    // Recorded even when nothing takes taps, since the press may still become a drag.
    m_Presses[pointer.id] = {*hit, tapped, {}, pointer.position, pointer.position};
    if (InputTarget* const target = TargetOf(tapped))
        target->OnPress(pointer);
}

void InputRouter::PointerMove(Pointer pointer)
{
    const auto found = m_Presses.find(pointer.id);
    if (found == m_Presses.end())
        return;
    Press& press = found->second;
    pointer.delta = pointer.position - std::exchange(press.last, pointer.position);

    // The distance is from the start of the press: 24 pixels straight down is still a tap, 25 is
    // not. While nobody takes the drag, the targets are asked again at each further move.
    if (const Vec2 travel = pointer.position - press.start; !press.dragged && travel.Length() > s_DragThreshold)
    {
        press.dragged =
            NearestTaker(press.hit.Get(), [travel](InputTarget& target) { return target.TakesDrag(travel); });
        // Emptying press.tapped lets go of the tapped target once, and leaves PointerUp nothing to
        // click.
        if (InputTarget* const tapped = press.dragged ? TargetOf(std::exchange(press.tapped, {})) : nullptr)
            tapped->OnRelease(pointer);
    }
    if (InputTarget* const dragged = TargetOf(press.dragged))
        dragged->OnDrag(pointer);
}

void InputRouter::PointerUp(const Pointer& pointer, bool mayClick)
{
    // Taken out of the map before any handler runs, so that a press cannot end twice.
    const auto entry = m_Presses.extract(pointer.id);
    if (!entry)
        return;
    const Press& press = entry.mapped();
    if (InputTarget* const dragged = TargetOf(press.dragged))
        dragged->OnDragEnd(pointer);

    InputTarget* const tapped = TargetOf(press.tapped);
    if (!tapped)
        return;
    // Tested anew, so that a mask raised since the press stops the click.
    const bool isClick = mayClick && NearestTapTaker(m_Stage.NodeAt(pointer.position)).Get() == press.tapped.Get();
    tapped->OnRelease(pointer);
    if (!isClick)
        return;
    // m_Focus already holds the new target when the old one hears of its loss. Clicking the
    // focused target again tells it false, then true.
    if (InputTarget* const focus = TargetOf(std::exchange(m_Focus, press.tapped)))
        focus->OnFocus(false);
    tapped->OnFocus(true);
    tapped->OnClick(pointer);
}
}
