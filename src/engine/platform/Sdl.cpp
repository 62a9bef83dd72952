/*
 * Holds the helpers that the SDL code shares: reporting errors, copying pictures, running
 * subsystems and silencing standard error. Subsystem and Hush undo in their destructors what their
 * constructors did.
 */
#include "engine/platform/Sdl.h"

#include "engine/core/Log.h"

#include <fcntl.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Sdl
{
namespace
{
std::uint32_t Straight(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [=](int shift) {
        // Adding half of alpha rounds to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 =
        // 128. The limit keeps a channel larger than its alpha from spilling into the next one.
        return std::min(((pixel >> shift & 255) * 255 + alpha / 2) / alpha, 255u) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}
}

void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

Owned<SDL_Surface> SurfaceOf(const Bitmap& bitmap)
{
    Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, pixelFormat));
    if (!surface)
        Fail("make room for a picture");
    std::ranges::transform(bitmap.pixels, static_cast<std::uint32_t*>(surface->pixels), Straight);
    return surface;
}

Subsystem::Subsystem(Uint32 flag) : m_Flag(flag)
{
    // SDL would otherwise take over some signals, and whether they end the process is not its business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const Hush hush;
    m_IsRunning = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem()
{
    // SDL counts the starts of a subsystem, so only one that succeeded is given back.
    if (m_IsRunning)
        SDL_QuitSubSystem(m_Flag);
}

// A verbose log leaves this closed, and then neither constructor nor destructor redirects
// anything.
Hush::Hush() : m_StandardError(Log::IsVerbose() ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
{
    const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (m_StandardError.IsOpen() && nowhere.IsOpen())
        dup2(nowhere.Number(), STDERR_FILENO);
}

Hush::~Hush()
{
    if (m_StandardError.IsOpen())
        dup2(m_StandardError.Number(), STDERR_FILENO);
}
}
