#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace Engine
{
enum class Key
{
    Back,
    Backspace,
    F1,
};

// Something that the player did, queued for the next frame.
struct InputEvent
{
    enum class Kind
    {
        PointerDown,
        PointerMove,
        PointerUp,
        // The pointer is gone without a tap, as when the window loses the focus.
        PointerCancel,
        Wheel,
        KeyDown,
        Text,
    };

    Kind kind;
    // The left mouse button and the first finger are both 0.
    int pointerId = 0;
    // In device pixels.
    Vec2 position;
    // Notches, positive away from the player.
    float wheel = 0;
    Key key = Key::Back;
    std::string text;
};

struct Pointer
{
    int id = 0;
    // On the screen, in design pixels.
    Vec2 position;
    // Since the last event.
    Vec2 delta;
};

// The side of a component that answers the player. Events go to the nearest taker at or above the node that was hit.
class InputTarget
{
public:
    virtual ~InputTarget() = default;

    virtual bool TakesTaps() const { return false; }
    virtual void OnPress(const Pointer&) {}
    // The press is over, whether or not a click follows.
    virtual void OnRelease(const Pointer&) {}
    virtual void OnClick(const Pointer&) {}

    // A finger has come down anywhere inside it. True if that stopped something that was moving by itself.
    virtual bool Catch() { return false; }
    // Asked once a press has moved some way; taking the drag cancels the click.
    virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}

    virtual bool OnWheel(float /*notches*/) { return false; }

    // Typing goes to the target that was last clicked.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnText(const std::string&) {}
    virtual void OnKey(Key) {}
};
}
