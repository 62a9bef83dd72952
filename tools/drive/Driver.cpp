/*
 * Runs the game in-process on a manual clock and turns a player's actions into posted input
 * events. The input methods post and then call Step(), which moves the clock, runs one frame, lets
 * the watcher look and throws if an error was logged. Start() replaces the process, while the
 * clock, desktop and play time carry over. The game is reached through Running(), which throws
 * once it has quit.
 */
#include "drive/Driver.h"

#include "app/GameLifetimeScope.h"
#include "drive/Nodes.h"
#include "drive/monkey/Invariants.h"
#include "engine/platform/Files.h"
#include "foundation/save/SaveText.h"

#include <nlohmann/json.hpp>

#include <cerrno>

namespace Drive
{
using Kind = Engine::InputEvent::Kind;
using Output = Engine::Mixer::Output;

namespace
{
// Called inside the initialiser list so that the stage has its size before the application is
// constructed.
Engine::Runtime& WithWindowSize(Engine::Runtime& runtime, Vec2 size)
{
    runtime.stage.SetWindowSize(size);
    return runtime;
}
}

Driver::Process::Process(const Options& options, Engine::IClock& clock, Engine::IDesktop& desktop)
    : runtime(options.folders, clock, desktop, options.seed, options.hasWindow ? Output::Device : Output::Silent),
      application(WithWindowSize(runtime, options.size), options.application)
{
}

// The data folder is locked before the body below writes to it, and errors logged before this
// point are left out of the count.
Driver::Driver(Options options)
    : m_Options(std::move(options)), m_Lock(m_Options.folders.data), m_Clock(m_Options.now),
      m_ErrorCount(Engine::Log::ErrorCount())
{
    m_Desktop.locale = m_Options.locale;
    if (m_Options.hasWindow)
    {
        m_Window.emplace(Engine::Window::Options{"Brothwynne, driven", m_Options.size});
        m_Heap.emplace();
    }
    if (!m_Options.frameLog.empty())
        m_FrameLog.emplace(m_Options.frameLog);
    const Engine::Folders& folders = m_Options.folders;
    // Imported before Start(), so that the first process finds it in the data folder.
    if (!m_Options.save.empty())
        Kettlemoor::SaveFiles(folders.data, Kettlemoor::Settings::Load(folders.assets), m_Clock).Import(m_Options.save);
    Start();
}

Driver::~Driver()
{
    if (m_IsDiskFull)
        SetDiskFull(false);
}

void Driver::Start()
{
    // The old process must go first: make_unique would otherwise build the new one beside it.
    Kill();
    m_Process = std::make_unique<Process>(m_Options, m_Clock, m_Desktop);
    // Or each run would be dealt the same guests, under the same guids, as the one before.
    ++m_Options.seed;
    ThrowIfErrors();
}

void Driver::Quit()
{
    // Unlike Kill(), this tells the runtime to quit, and it does not call the watcher's
    // BeforeKill().
    Runtime().Quit();
    m_Process.reset();
    ThrowIfErrors();
}

void Driver::Kill()
{
    if (m_Process && m_Watcher)
        m_Watcher->BeforeKill();
    m_Process.reset();
}

void Driver::Step()
{
    const float seconds = 1 / m_Options.fps;
    MoveClock(seconds);
    m_PlayTime += seconds;
    RunFrame(seconds);
    // The watcher looks before a requested quit is carried out, while there is still a process to
    // look at.
    if (m_Watcher)
        m_Watcher->AfterFrame(*this);
    ThrowIfErrors();
    if (Runtime().IsQuitRequested())
        Quit();
}

void Driver::Wait(float seconds)
{
    WaitUntil([this] { return !IsRunning(); }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before each frame and once after the last: 0.5 seconds at 60 frames
    // a second is up to 30 frames and 31 tests. Zero seconds means one test and no frame.
    for (long frames = std::lround(seconds * m_Options.fps); !condition(); --frames)
    {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::Tap(Vec2 point)
{
    Post(Kind::PointerDown, point);
    Post(Kind::PointerUp, point);
    Step();
}

void Driver::Tap(std::string_view name)
{
    const std::optional<Vec2> point = TapPoint(name);
    if (!point)
        throw std::runtime_error(WhyNotTappable(Runtime(), name));
    Tap(*point);
}

void Driver::Drag(Vec2 from, Vec2 to, std::optional<float> seconds)
{
    // Half a second at 60 frames a second makes 30 moves; a very short time still makes 2.
    const int moves = seconds ? std::max(2, static_cast<int>(*seconds * m_Options.fps)) : 8;
    Post(Kind::PointerDown, from);
    for (int move = 1; move <= moves && IsRunning(); ++move)
    {
        Post(Kind::PointerMove, from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
        // Released in the frame of the last move, so a full drag takes as many frames as moves.
        if (move == moves)
            Post(Kind::PointerUp, to);
        Step();
    }
}

void Driver::Type(const std::string& text)
{
    Runtime().input.Post({.kind = Kind::Text, .text = text});
    Step();
}

void Driver::Press(Engine::Key key)
{
    Runtime().input.Post({.kind = Kind::KeyDown, .key = key});
    Step();
}

void Driver::GoAway(double seconds)
{
    Runtime().SetBackground(true);
    // No frame runs between the two calls, so the game sees the clock jump in one go.
    MoveClock(seconds);
    Runtime().SetBackground(false);
    Step();
}

void Driver::SetDiskFull(bool isFull)
{
    m_IsDiskFull = isFull;
    // The injector returns an errno, with 0 letting the call through. It is not tied to this
    // driver's lifetime, hence the reset in the destructor.
    Engine::Files::SetFaultInjector([isFull](std::string_view call) { return isFull && call == "write" ? ENOSPC : 0; });
}

std::optional<Vec2> Driver::TapPoint(std::string_view name)
{
    for (Node* node : FindShown(Runtime().stage.Root(), name))
        if (const std::optional<Vec2> point = TapPointOf(*node))
            return point;
    return std::nullopt;
}

int Driver::Dialog()
{
    return Application().Common().modalChanger.activeIndex().value;
}

nlohmann::ordered_json Driver::State()
{
    nlohmann::ordered_json save;
    if (const Kettlemoor::GameLifetimeScope* game = Application().Game())
        save = nlohmann::ordered_json::parse(Kettlemoor::SaveText::Write(game->saveDataManager.Gather()));
    return {
        {"scene", Runtime().SceneName()}, {"dialog", Dialog()}, {"sounds", Runtime().mixer.Playing()}, {"save", save}};
}

Driver::Process& Driver::Running()
{
    if (!m_Process)
        throw std::runtime_error("the game has quit");
    return *m_Process;
}

// A frame that is logged is drawn, as far as the list of quads, even with no window: that is when pictures are decoded.
void Driver::RunFrame(float seconds)
{
    const auto start = Engine::HeapReserve::Clock::now();
    if (m_FrameLog)
        m_FrameLog->BeginFrame();
    Runtime().Frame(seconds, [this] {
        if (m_Window)
            m_Window->Show(Runtime().Draw());
        else if (m_FrameLog)
            Runtime().Draw();
    });
    if (m_Heap)
        m_Heap->TopUp(start);
    if (m_FrameLog)
        m_FrameLog->EndFrame(ScreenName());
}

std::string Driver::ScreenName()
{
    if (Dialog() >= 0)
        return fmt::format("dialog {}", Dialog());
    const int menu = Application().Common().menuChanger.activeIndex().value;
    return menu >= 0 ? fmt::format("menu {}", menu) : "loading";
}

void Driver::Post(Kind kind, Vec2 point)
{
    Runtime().input.Post({.kind = kind, .position = Runtime().stage.ScreenToDevice().Apply(point)});
}

void Driver::ThrowIfErrors()
{
    // The count is replaced before the check, so an error that throws here is not thrown again by
    // the next step.
    NoErrorWasLoggedSince(std::exchange(m_ErrorCount, Engine::Log::ErrorCount()));
}
}
