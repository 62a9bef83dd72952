/*
 * Turns SDL events into the engine's input events, with positions in the window's pixels. Mouse
 * and finger events meet in Track, which keeps the latest event of each pressed pointer in
 * m_Pointers, while wheel, key and text events pass through without touching that state. A move or
 * release counts only after a press from the same source. CancelPointers empties the state, so
 * whatever is still held stays silent until it is pressed again.
 */
#include "engine/platform/InputTranslator.h"

#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

namespace Engine
{
namespace
{
using Kind = InputEvent::Kind;

std::optional<Key> KeyOf(SDL_Keycode code)
{
    switch (code)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_F1:
        return Key::F1;
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> KeyDown(const SDL_KeyboardEvent& event)
{
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // Repeats from a held key are dropped, except for Backspace, which goes on deleting.
    if (!key || (event.repeat && key != Key::Backspace))
        return std::nullopt;
    return InputEvent{.kind = Kind::KeyDown, .key = *key};
}
}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return Mouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                     event.button.y);
    case SDL_MOUSEMOTION:
        // With no button down, Track knows no such pointer, so plain hovering yields nothing.
        return Mouse(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
        return InputEvent{.kind = Kind::Wheel,
                          .position = Vec2(event.wheel.mouseX, event.wheel.mouseY) * m_Window.PixelsPerPoint(),
                          .wheel = event.wheel.preciseY};
    case SDL_FINGERDOWN:
        return Finger(Kind::PointerDown, event);
    case SDL_FINGERMOTION:
        return Finger(Kind::PointerMove, event);
    case SDL_FINGERUP:
        return Finger(Kind::PointerUp, event);
    case SDL_KEYDOWN:
        return KeyDown(event.key);
    case SDL_TEXTINPUT:
        return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default:
        return std::nullopt;
    }
}

std::vector<InputEvent> InputTranslator::CancelPointers()
{
    std::vector<InputEvent> events;
    // Each cancel carries the pointer's own number and last position, so the receiver can match it
    // to its press.
    for (const auto& [source, latest] : m_Pointers)
        events.push_back({Kind::PointerCancel, latest.pointerId, latest.position});
    m_Pointers.clear();
    return events;
}

std::optional<InputEvent> InputTranslator::Mouse(Kind kind, int x, int y)
{
    // The mouse has no finger, so SDL's touch id for the mouse and a fixed 0 make a key of its
    // own.
    return Track(kind, {SDL_MOUSE_TOUCHID, 0}, Vec2(x, y) * m_Window.PixelsPerPoint());
}

std::optional<InputEvent> InputTranslator::Finger(Kind kind, const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad has fingers too, but they point at nothing.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return std::nullopt;
    // SDL gives finger positions as fractions of the window: 0.25 across a width of 800 is 200.
    return Track(kind, {finger.touchId, finger.fingerId}, Vec2{finger.x, finger.y} * m_Window.Size());
}

std::optional<InputEvent> InputTranslator::Track(Kind kind, Source source, Vec2 position)
{
    if (kind == Kind::PointerDown)
        m_Pointers.try_emplace(source, InputEvent{kind, FreePointerId()});
    const auto pointer = m_Pointers.find(source);
    if (pointer == m_Pointers.end())
        return std::nullopt;

    // The copy is taken before a release erases the entry it came from.
    const InputEvent event = pointer->second = {kind, pointer->second.pointerId, position};
    if (kind == Kind::PointerUp)
        m_Pointers.erase(pointer);
    return event;
}

int InputTranslator::FreePointerId() const
{
    // With 0 and 2 in use, this stops at 1.
    int id = 0;
    while (std::ranges::any_of(m_Pointers, [id](const auto& pointer) { return pointer.second.pointerId == id; }))
        ++id;
    return id;
}
}
