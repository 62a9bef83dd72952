/*
 * Draws into a picture in memory and copies the changed parts to the window's surface. Show
 * compares the new list with the one on display, redraws each damaged area in m_Picture, copies it
 * over and finally tells SDL which rectangles to present. m_Picture lasts between frames, so
 * undamaged parts need no drawing.
 */
#include "engine/platform/SoftwareScreen.h"

#include "engine/draw/Damage.h"
#include "engine/draw/PixelBox.h"
#include "engine/draw/Rasterizer.h"
#include "engine/platform/Sdl.h"

namespace Engine
{
namespace
{
void Copy(const Bitmap& picture, const PixelBox& box, SDL_Surface& surface)
{
    // The pitch is the length of a row in bytes. With a pitch of 3200 and 4 bytes a pixel, left 10
    // and top 2 begin at 6400 + 40 = 6440.
    auto* corner =
        static_cast<char*>(surface.pixels) + box.top * surface.pitch + box.left * surface.format->BytesPerPixel;
    // Read as having no alpha, as most windows have none, the pixels go over in a plain copy.
    SDL_ConvertPixels(box.Width(), box.Height(), SDL_PIXELFORMAT_XRGB8888,
                      &picture.pixels[box.top * picture.width + box.left], picture.width * 4, surface.format->format,
                      corner, surface.pitch);
}
}

SoftwareScreen::SoftwareScreen(SDL_Window& window) : m_Window(window)
{
    // X11 takes plain pixels, so there is no call for SDL to send them by way of OpenGL.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(&m_Window))
        Sdl::Fail("draw in the window");
}

Vec2 SoftwareScreen::Size() const
{
    const SDL_Surface* surface = SDL_GetWindowSurface(&m_Window);
    return surface ? Vec2(surface->w, surface->h) : Vec2(m_Picture.width, m_Picture.height);
}

void SoftwareScreen::Show(const DrawList& list, const DrawList& shown)
{
    // Asked for every time, because a resize makes the old surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(&m_Window);
    if (!surface)
        return;
    // A new size brings a blank picture, so everything must be drawn whatever the lists say.
    const bool isResized = surface->w != m_Picture.width || surface->h != m_Picture.height;
    if (isResized)
        m_Picture = {surface->w, surface->h, std::vector<std::uint32_t>(surface->w * surface->h)};

    const Rect whole = Rect::At({}, Size());
    std::vector<SDL_Rect> changed;
    for (const Rect& area : isResized || shown.empty() ? std::vector{whole} : FindDamage(shown, list))
    {
        // Damage may reach past the window's edge, and copying there would run outside both pixel
        // buffers.
        const PixelBox box = PixelBox::Of(area).Intersection(PixelBox::Of(whole));
        if (box.IsEmpty())
            continue;
        Rasterize(list, m_Picture, area);
        Copy(m_Picture, box, *surface);
        changed.push_back({box.left, box.top, box.Width(), box.Height()});
    }
    SDL_UpdateWindowSurfaceRects(&m_Window, changed.data(), static_cast<int>(changed.size()));
}
}
