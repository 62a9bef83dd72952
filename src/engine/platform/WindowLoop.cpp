#include "engine/platform/WindowLoop.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/HeapReserve.h"
#include "engine/platform/InputTranslator.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace Engine
{
namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A faster display gets a frame at every second or third refresh.
constexpr int s_HighestFrameRate = 75;
// Once the picture has stood still for a while, frames are only for the timers, and can come seldom.
constexpr Clock::duration s_StillnessBeforeDozing = 500ms;
constexpr Clock::duration s_DozingPeriod = 50ms;
// The first scene takes a few frames to come together, and there is nothing to be seen in them.
constexpr int s_UnpacedFrames = 8;

class WindowLoop
{
public:
    WindowLoop(Runtime& runtime, Window& window) : m_Runtime(runtime), m_Window(window), m_Input(window)
    {
        FitWindow();
        SDL_AddEventWatch(WatchLifeCycle, this);
    }

    WindowLoop(const WindowLoop&) = delete;
    ~WindowLoop() { SDL_DelEventWatch(WatchLifeCycle, this); }

    void Run()
    {
        while (!m_Runtime.IsQuitRequested())
        {
            HandleEvents();
            if (IsBackground())
                Present();
            else if (Clock::now() >= NextFrame())
                RunFrame();
        }
    }

private:
    bool IsBackground() const { return m_Runtime.isBackground().Value(); }

    Clock::time_point NextFrame() const
    {
        if (m_FrameCount < s_UnpacedFrames)
            return m_LastFrame;
        return m_FrameDue + (m_LastFrame - m_LastStir > s_StillnessBeforeDozing ? s_DozingPeriod : m_Period);
    }

    void RunFrame()
    {
        const Clock::time_point now = Clock::now();
        // Frames keep to their beat when one is a little late, but do not hurry to make up for many.
        m_FrameDue = std::max(NextFrame(), now - m_Period);
        const std::chrono::duration<float> elapsed = now - std::exchange(m_LastFrame, now);
        m_Runtime.Frame(elapsed.count(), [this] { Present(); });
        if (++m_FrameCount > s_UnpacedFrames)
            m_Heap.TopUp(now);
    }

    void Present()
    {
        if (m_Window.Show(m_Runtime.Draw()))
            m_LastStir = Clock::now();
    }

    // Sleeps until the next frame or the next event, whichever is first. In the background there is no next frame.
    void HandleEvents()
    {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(NextFrame() - Clock::now());
        const int timeout = IsBackground() ? -1 : static_cast<int>(std::max(wait, 0ms).count());
        SDL_Event event;
        for (bool hasEvent = SDL_WaitEventTimeout(&event, timeout); hasEvent; hasEvent = SDL_PollEvent(&event))
            Handle(event);
    }

    void Handle(const SDL_Event& event)
    {
        if (event.type == SDL_QUIT)
            m_Runtime.RequestQuit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window.event);
        else if (event.type == SDL_RENDER_DEVICE_RESET)
            m_Window.Invalidate();
        else if (const auto input = IsBackground() ? std::nullopt : m_Input.Translate(event))
            Post(*input);
    }

    void HandleWindowEvent(Uint8 what)
    {
        switch (what)
        {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return FitWindow();
        case SDL_WINDOWEVENT_EXPOSED:
            m_LastStir = Clock::now();
            return m_Window.Invalidate();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Note(m_IsUnfocused, what == SDL_WINDOWEVENT_FOCUS_LOST);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return Note(m_IsMinimized, what == SDL_WINDOWEVENT_MINIMIZED);
        }
    }

    // A phone may stop the process before these come out of the queue, so they are taken as they go in.
    static int WatchLifeCycle(void* self, SDL_Event* event)
    {
        auto& loop = *static_cast<WindowLoop*>(self);
        if (event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_TERMINATING)
            loop.Note(loop.m_IsSuspended, true);
        else if (event->type == SDL_APP_DIDENTERFOREGROUND)
            loop.Note(loop.m_IsSuspended, false);
        return 0;
    }

    // Sets one of the reasons for being in the background.
    void Note(bool& reason, bool holds)
    {
        reason = holds;
        const bool isBackground = m_IsUnfocused || m_IsMinimized || m_IsSuspended;
        if (isBackground == IsBackground())
            return;
        Log::Debug("{} the background", isBackground ? "entering" : "leaving");
        for (const InputEvent& cancel : m_Input.CancelPointers())
            Post(cancel);
        m_Runtime.SetBackground(isBackground);
        // The time away is the wall clock's to count, not the next frame's.
        m_LastFrame = m_FrameDue = m_LastStir = Clock::now();
    }

    void Post(const InputEvent& event)
    {
        if (event.kind == InputEvent::Kind::PointerDown)
            Log::Debug("pointer {} down at {:.0f}, {:.0f}", event.pointerId, event.position.x, event.position.y);
        m_Runtime.input.Post(event);
        m_LastStir = Clock::now();
    }

    void FitWindow()
    {
        const int refreshRate = m_Window.RefreshRate();
        const int refreshesPerFrame = (refreshRate + s_HighestFrameRate - 1) / s_HighestFrameRate;
        m_Period = Clock::duration(1s) * refreshesPerFrame / refreshRate;
        m_Runtime.stage.SetWindowSize(m_Window.Size());
        m_Runtime.stage.UpdateLayout();
        m_Window.Invalidate();
    }

    Runtime& m_Runtime;
    Window& m_Window;
    InputTranslator m_Input;
    HeapReserve m_Heap;

    bool m_IsUnfocused = false;
    bool m_IsMinimized = false;
    bool m_IsSuspended = false;

    std::int64_t m_FrameCount = 0;
    Clock::duration m_Period{};
    // When the latest frame ran, and when it should have.
    Clock::time_point m_LastFrame = Clock::now();
    Clock::time_point m_FrameDue = m_LastFrame;
    // The latest input, or change in the picture.
    Clock::time_point m_LastStir = m_LastFrame;
};
}

void RunInWindow(Runtime& runtime, Window& window)
{
    WindowLoop(runtime, window).Run();
}
}
