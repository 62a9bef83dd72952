/*
 * Opens an SDL window and puts draw lists on it through a Screen. The constructor checks for a
 * display, sets the hints, creates the window hidden and then makes the Screen for it. Show
 * compares each list with the one shown last, so an unchanged picture costs only the comparison.
 */
#include "engine/platform/Window.h"

#include "engine/assets/Sprite.h"
#include "engine/draw/Rasterizer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Sdl.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Engine
{
namespace
{
constexpr Vec2 s_SmallestSize = designSize / 4;
constexpr Vec2 s_UsualSize = designSize / 2;
// The rest is for the title bar, and some air.
constexpr float s_ShareOfDesktop = 0.9f;
constexpr int s_UsualRefreshRate = 60;
constexpr int s_IconSize = 128;

// Left to itself, SDL settles for a driver that draws to nowhere.
bool HasDisplay(const Sdl::Subsystem& video)
{
    // Has to come first: with no video running, SDL names no driver and returns null, which a
    // string_view cannot be made from.
    if (!video.IsRunning())
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by hint is accepted, even one of these two.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

Vec2 SizeToSuitDesktop()
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return s_UsualSize;
    const float scale = std::min(desktop.w / designSize.x, desktop.h / designSize.y) * s_ShareOfDesktop;
    // In whole steps of 9 by 16 pixels, the shape is exact.
    constexpr float steps = 120;
    // On a usable area of 1920 by 1080, scale is 1080 / 1920 * 0.9 = 0.506, which makes 60.75
    // steps, cut to 60: a window of 540 by 960. A tiny desktop still gets one step.
    return designSize / steps * std::max(std::floor(scale * steps), 1.f);
}

void SetHints()
{
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A finger is a pointer in its own right, and must not tap a second time as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // This is one window among others, and the desktop should go on as usual round it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL holds the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();
}
}

// Members are destroyed in reverse order: the screen goes before its window, and the window before
// the video subsystem shuts down. Keep them in this order.
struct Window::Native
{
    Sdl::Subsystem video{SDL_INIT_VIDEO};
    Sdl::Owned<SDL_Window> window;
    std::unique_ptr<Screen> screen;
};

Window::Window(const Options& options) : m_Native(std::make_unique<Native>())
{
    if (!HasDisplay(m_Native->video))
        throw std::runtime_error("there is no display to open a window on");
    // The compositor hint is read as the window is created, so this must come before
    // SDL_CreateWindow.
    SetHints();

    const Vec2 size = options.size.value_or(SizeToSuitDesktop());
    m_Native->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            static_cast<int>(size.x), static_cast<int>(size.y),
                                            SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_Native->window)
        Sdl::Fail("open a window");
    m_Native->screen = Screen::For(*m_Native->window);
    // A window that was asked to be smaller than the usual minimum lowers the minimum to its own
    // size.
    SDL_SetWindowMinimumSize(m_Native->window.get(), static_cast<int>(std::min(size.x, s_SmallestSize.x)),
                             static_cast<int>(std::min(size.y, s_SmallestSize.y)));
}

Window::~Window() = default;

Vec2 Window::Size() const
{
    return m_Native->screen->Size();
}

Vec2 Window::PixelsPerPoint() const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_Native->window.get(), &width, &height);
    const Vec2 pixels = Size();
    // A window 400 points wide with 800 device pixels across gives 2.
    return {pixels.x / width, pixels.y / height};
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode;
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Native->window.get()), &mode) == 0;
    // SDL reports 0 when it does not know the rate. Callers can divide by the result, as it is
    // above 0.
    return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : s_UsualRefreshRate;
}

void Window::SetIcon(const Sprite& sprite)
{
    const Rect whole{0, 0, s_IconSize, s_IconSize};
    DrawList list;
    sprite.Draw({.list = list, .clip = whole}, whole, {});
    Bitmap icon{s_IconSize, s_IconSize, std::vector<std::uint32_t>(s_IconSize * s_IconSize)};
    Rasterize(list, icon, whole);
    // SDL copies the surface, so the bitmap may go when this returns.
    SDL_SetWindowIcon(m_Native->window.get(), Sdl::SurfaceOf(icon).get());
}

bool Window::Show(const DrawList& list)
{
    if (list == m_Shown)
        return false;
    if (!std::exchange(m_HasAppeared, true))
        SDL_ShowWindow(m_Native->window.get());
    // The screen gets the old list along with the new one, so m_Shown may be replaced only
    // afterwards.
    m_Native->screen->Show(list, m_Shown);
    m_Shown = list;
    return true;
}
}
