#pragma once

#include "engine/draw/DrawList.h"
#include "engine/platform/Descriptor.h"

#include <SDL.h>

#include <memory>
#include <string_view>

// Owners for what SDL hands out. Nothing outside this folder includes this.
namespace Engine::Sdl
{
struct Deleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// Throws a std::runtime_error that says what could not be done, and SDL's reason.
[[noreturn]] void Fail(std::string_view what);

// The order of a Bitmap's channels.
inline constexpr SDL_PixelFormatEnum pixelFormat = SDL_PIXELFORMAT_ARGB8888;

// A copy with the alpha divided out again.
Owned<SDL_Surface> SurfaceOf(const Bitmap& bitmap);

// Keeps one of SDL's subsystems running.
class Subsystem
{
public:
    explicit Subsystem(Uint32 flag);
    Subsystem(const Subsystem&) = delete;
    ~Subsystem();

    bool IsRunning() const { return m_IsRunning; }

private:
    Uint32 m_Flag;
    bool m_IsRunning;
};

// The drivers that SDL tries in turn each complain on standard error. While this lives, only a verbose log shows that.
class Hush
{
public:
    Hush();
    ~Hush();

private:
    Descriptor m_StandardError;
};
}
