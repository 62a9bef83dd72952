#pragma once

#include "engine/platform/Screen.h"
#include "engine/platform/Sdl.h"

#include <map>

namespace Engine
{
// Draws quads as triangles. A bitmap has a texture from its first drawing until the bitmap is gone.
class GpuScreen final : public Screen
{
public:
    // None if no driver can blend as we need.
    static std::unique_ptr<Screen> Open(SDL_Window& window);

    explicit GpuScreen(Sdl::Owned<SDL_Renderer> renderer) : m_Renderer(std::move(renderer)) {}

    Vec2 Size() const override;
    void Show(const DrawList& list, const DrawList& shown) override;

private:
    SDL_Texture* TextureOf(const std::shared_ptr<const Bitmap>& bitmap);
    void Draw(const Quad& quad);

    Sdl::Owned<SDL_Renderer> m_Renderer;
    std::map<std::weak_ptr<const Bitmap>, Sdl::Owned<SDL_Texture>, std::owner_less<>> m_Textures;
};
}
