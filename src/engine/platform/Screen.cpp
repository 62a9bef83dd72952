#include "engine/platform/Screen.h"

#include "engine/core/Log.h"
#include "engine/platform/GpuScreen.h"
#include "engine/platform/SoftwareScreen.h"

#include <SDL_opengl.h>

#include <algorithm>

namespace Engine
{
namespace
{
constexpr const char* s_GraphicsDevices[] = {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
constexpr std::string_view s_ImitationCards[] = {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"};

// Merely asking OpenGL on a machine without a card loads a compiler several times the size of the game.
bool MayHaveGraphicsCard()
{
    return std::ranges::any_of(s_GraphicsDevices, [](const char* path) { return access(path, F_OK) == 0; });
}

// An imitation draws every pixel of every frame on the processor, where our own rasteriser draws what has changed.
bool IsImitationCard()
{
    if (!SDL_GL_GetCurrentContext())
        return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    const std::string_view card = name ? name : "";
    return std::ranges::any_of(s_ImitationCards, [card](auto imitation) { return card.find(imitation) != card.npos; });
}

// Whoever sets SDL_RENDER_DRIVER gets what they ask for.
std::unique_ptr<Screen> TryGraphicsCard(SDL_Window& window)
{
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (wanted ? wanted == std::string_view("software") : !MayHaveGraphicsCard())
        return nullptr;
    const Sdl::Hush hush;
    std::unique_ptr<Screen> screen = GpuScreen::Open(window);
    return screen && (wanted || !IsImitationCard()) ? std::move(screen) : nullptr;
}
}

std::unique_ptr<Screen> Screen::For(SDL_Window& window)
{
    std::unique_ptr<Screen> screen = TryGraphicsCard(window);
    Log::Debug("drawing {}", screen ? "on the graphics card" : "in software");
    return screen ? std::move(screen) : std::make_unique<SoftwareScreen>(window);
}
}
