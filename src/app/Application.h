#pragma once

#include <memory>
#include <string>

namespace Engine
{
class Runtime;
}

namespace Pendral
{
class CommonLifetimeScope;
}

namespace Kettlemoor
{
class BaseLifetimeScope;
class GameLifetimeScope;

// The whole game on a runtime: what outlives the scenes, and how each scene is built.
class Application
{
public:
    struct Options
    {
        std::string firstScene = "Title";
        // Opens the developers' dialog and scene.
        bool debug = false;
    };

    Application(Engine::Runtime& runtime, const Options& options);
    ~Application();

    // The current scene's.
    Pendral::CommonLifetimeScope& Common() const;
    // None outside the shop.
    GameLifetimeScope* Game() const;

private:
    Engine::Runtime& m_Runtime;
    std::unique_ptr<BaseLifetimeScope> m_Base;
};
}
