#pragma once

#include "engine/scene/Input.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

union SDL_Event;

namespace Engine
{
class Window;

// Turns SDL's mouse, finger and keyboard events into the engine's, and gives each pointer that is down a number:
// the lowest that is free.
class InputTranslator
{
public:
    explicit InputTranslator(const Window& window) : m_Window(window) {}

    // None for an event that means nothing to the game.
    std::optional<InputEvent> Translate(const SDL_Event& event);
    // Lets go of every pointer, without a tap.
    std::vector<InputEvent> CancelPointers();

private:
    // A touch screen and one of its fingers.
    using Source = std::pair<std::int64_t, std::int64_t>;

    std::optional<InputEvent> Mouse(InputEvent::Kind kind, int x, int y);
    std::optional<InputEvent> Finger(InputEvent::Kind kind, const SDL_Event& event);
    std::optional<InputEvent> Track(InputEvent::Kind kind, Source source, Vec2 position);
    int FreePointerId() const;

    const Window& m_Window;
    // The latest event of each pointer that is down.
    std::map<Source, InputEvent> m_Pointers;
};
}
