#pragma once

#include "engine/draw/DrawList.h"

#include <memory>

struct SDL_Window;

namespace Engine
{
// A way of getting draw lists into a window, which outlives it.
class Screen
{
public:
    // On the graphics card if there is a real one, or else in software.
    static std::unique_ptr<Screen> For(SDL_Window& window);

    virtual ~Screen() = default;

    // In device pixels.
    virtual Vec2 Size() const = 0;
    // `shown` is what the window holds now; it is empty when that has been lost.
    virtual void Show(const DrawList& list, const DrawList& shown) = 0;
};
}
