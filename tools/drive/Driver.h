#pragma once

#include "app/Application.h"
#include "drive/FrameLog.h"
#include "engine/Runtime.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/HeapReserve.h"
#include "engine/platform/Window.h"

#include <nlohmann/json_fwd.hpp>

namespace Drive
{
using Engine::Node;
using Engine::Vec2;

struct Options
{
    Engine::Folders folders;
    Kettlemoor::Application::Options application;
    // The system's language.
    std::string locale = "en";
    // Plain JSON to start from, if any.
    std::string save;
    std::uint64_t seed = 1;
    Engine::DateTime now = Engine::ManualClock().Now();
    Vec2 size{540, 960};
    float fps = 60;
    // Every frame is shown in a window, and the sound device is used.
    bool hasWindow = false;
    // Where to note what each frame costs, if anywhere.
    std::string frameLog;
};

// The real game with no window and a virtual clock, and a player's hands to work it with.
// Points are in design pixels from the top left. Whatever cannot be done is thrown, as is an error in the game.
class Driver
{
public:
    class IWatcher
    {
    public:
        virtual ~IWatcher() = default;
        virtual void AfterFrame(Driver& driver) = 0;
        virtual void BeforeKill() = 0;
    };

    explicit Driver(Options options);
    ~Driver();

    void SetWatcher(std::unique_ptr<IWatcher> watcher) { m_Watcher = std::move(watcher); }

    Engine::Runtime& Runtime() { return Running().runtime; }
    Kettlemoor::Application& Application() { return Running().application; }
    // False once the game has quit.
    bool IsRunning() const { return m_Process != nullptr; }
    // Seconds of frames so far, over all restarts.
    double PlayTime() const { return m_PlayTime; }

    void Step();
    void Wait(float seconds);
    // False if the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    // Each takes a frame, but for the drag, which takes several unless it is given a time.
    void Tap(Vec2 point);
    void Tap(std::string_view name);
    void Drag(Vec2 from, Vec2 to, std::optional<float> seconds = {});
    void Type(const std::string& text);
    void Press(Engine::Key key);

    void GoAway(double seconds);
    void MoveClock(double seconds) { m_Clock.Advance(Engine::TimeSpan::FromSeconds(seconds)); }
    // While it is full, every write of a save or of the preferences fails.
    void SetDiskFull(bool isFull);
    bool IsDiskFull() const { return m_IsDiskFull; }
    void Quit();
    void Kill();
    void Start();

    // Where a tap would reach the node of that name, if anywhere.
    std::optional<Vec2> TapPoint(std::string_view name);
    // The index of the dialog on top, or -1.
    int Dialog();
    // {"scene", "dialog", "sounds", "save"}; outside the shop the save is null.
    nlohmann::ordered_json State();

private:
    struct Desktop : Engine::NoDesktop
    {
        std::string Locale() const override { return locale; }

        std::string locale;
    };

    // What a restart replaces.
    struct Process
    {
        Process(const Options& options, Engine::IClock& clock, Engine::IDesktop& desktop);

        Engine::Runtime runtime;
        Kettlemoor::Application application;
    };

    Process& Running();
    void RunFrame(float seconds);
    std::string ScreenName();
    void Post(Engine::InputEvent::Kind kind, Vec2 point);
    void ThrowIfErrors();

    Options m_Options;
    Engine::FolderLock m_Lock;
    Engine::ManualClock m_Clock;
    Desktop m_Desktop;
    std::optional<Engine::Window> m_Window;
    std::optional<Engine::HeapReserve> m_Heap;
    std::optional<FrameLog> m_FrameLog;
    std::unique_ptr<Process> m_Process;
    std::unique_ptr<IWatcher> m_Watcher;
    bool m_IsDiskFull = false;
    double m_PlayTime = 0;
    int m_ErrorCount;
};
}
