#pragma once

#include "engine/platform/Screen.h"

namespace Engine
{
// Keeps the window's picture in memory, and draws and sends only the parts of it that change.
class SoftwareScreen final : public Screen
{
public:
    explicit SoftwareScreen(SDL_Window& window);

    Vec2 Size() const override;
    void Show(const DrawList& list, const DrawList& shown) override;

private:
    SDL_Window& m_Window;
    Bitmap m_Picture;
};
}
