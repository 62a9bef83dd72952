#pragma once

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemFolders.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cmath>

// A runtime in a folder of its own, with the baked sprites and sounds, the fonts, the interface kit and whatever files
// a test adds. Its window is the design's size. An error that is logged and not taken fails the test.
class Sandbox
{
public:
    // Contents by path, such as "views/Shop.xml".
    using Assets = std::map<std::string, std::string>;
    using Kind = Engine::InputEvent::Kind;

    static constexpr float frameSeconds = 1.f / 60;

    explicit Sandbox(const Assets& assets = {})
        : runtime({Stock(assets), m_Folder.Path(), m_Folder.Path()}, clock, desktop, 1, Engine::Mixer::Output::Silent)
    {
        runtime.stage.SetWindowSize(Engine::designSize);
        runtime.fonts.SetChain({runtime.fonts.Load("KettlemoorFont"), runtime.fonts.Load("KettlemoorFont_Dynamic")});
    }

    ~Sandbox() { EXPECT_EQ(TakeErrors(), 0) << "errors were logged"; }

    Engine::Node& Show(std::string_view address)
    {
        return runtime.templates.Instantiate(address, runtime.stage.SceneLayer());
    }

    Engine::Node& Get(std::string_view path) { return runtime.stage.Root().Get(path); }

    template <class T>
    T& Get(std::string_view path)
    {
        return Get(path).As<T>();
    }

    void Step(int frames = 1)
    {
        for (; frames > 0; --frames)
            runtime.Frame(frameSeconds);
    }

    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / frameSeconds))); }

    // Queues a press and a release for the next frame.
    void Click(Engine::Vec2 point, int pointerId = 0)
    {
        runtime.input.Post({Kind::PointerDown, pointerId, point});
        runtime.input.Post({Kind::PointerUp, pointerId, point});
    }

    void Tap(std::string_view path)
    {
        Click(Get(path).ScreenRect().Center());
        Step();
    }

    void Send(Engine::InputEvent event)
    {
        runtime.input.Post(std::move(event));
        Step();
    }

    void Press(Engine::Key key) { Send({.kind = Kind::KeyDown, .key = key}); }

    // Takes ten frames, and rests for some more before letting go.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int restingFrames = 0)
    {
        Send({Kind::PointerDown, 0, from});
        for (int step = 1; step <= 10; ++step)
            Send({Kind::PointerMove, 0, Engine::Lerp(from, to, static_cast<float>(step) / 10)});
        Step(restingFrames);
        Send({Kind::PointerUp, 0, to});
    }

    // How many errors have been logged since the last call.
    int TakeErrors() { return Engine::Log::ErrorCount() - std::exchange(m_ErrorsTaken, Engine::Log::ErrorCount()); }

private:
    std::string Stock(const Assets& assets) const
    {
        const std::filesystem::path built = Engine::SystemFolders::Assets("brothwynne");
        const std::filesystem::path own = m_Folder.Path("assets");
        for (const char* kit : {"views/framework", "animations/framework"})
        {
            create_directories(own / kit);
            copy(built / kit, own / kit, std::filesystem::copy_options::recursive);
        }
        for (const char* shared : {"sprites", "audio", "fonts.json"})
            create_symlink(built / shared, own / shared);
        for (const auto& [path, content] : assets)
            m_Folder.Write("assets/" + path, content);
        return own;
    }

    TemporaryFolder m_Folder;
    int m_ErrorsTaken = Engine::Log::ErrorCount();

public:
    Engine::ManualClock clock;
    Engine::NoDesktop desktop;
    Engine::Runtime runtime;
};
