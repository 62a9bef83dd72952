#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

#include <map>

namespace Engine
{
class Stage;

// Turns the player's input into presses, clicks and drags on the components under the pointer.
class InputRouter
{
public:
    explicit InputRouter(Stage& stage) : m_Stage(stage) {}

    void Post(InputEvent event) { m_Queue.push_back(std::move(event)); }
    // The first step of a frame.
    void Dispatch();

    // Whether the key went down in this frame.
    bool WasPressed(Key key) const;
    // The node whose component would take a tap there; or else the one that would swallow it, if any.
    Node* TapReceiverAt(Vec2 screenPoint);

private:
    struct Press
    {
        Handle<Node> hit;
        Handle<Component> tapped;
        Handle<Component> dragged;
        Vec2 start;
        Vec2 last;
    };

    void Deliver(const InputEvent& event);
    void PointerDown(const Pointer& pointer);
    void PointerMove(Pointer pointer);
    void PointerUp(const Pointer& pointer, bool mayClick);

    Stage& m_Stage;
    std::vector<InputEvent> m_Queue;
    std::vector<Key> m_PressedKeys;
    std::map<int, Press> m_Presses;
    Handle<Component> m_Focus;
};
}
