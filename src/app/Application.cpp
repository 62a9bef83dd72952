/*
 * Keeps one set of process-wide services and gives the runtime a factory that turns a scene's name
 * into a scope built on them.
 */
#include "app/Application.h"

#include "app/CheckLifetimeScope.h"
#include "app/GameLifetimeScope.h"
#include "app/TitleLifetimeScope.h"

namespace Kettlemoor
{
namespace
{
std::unique_ptr<Engine::Scene> BuildScene(const std::string& name, Node& root, BaseLifetimeScope& base)
{
    if (name == "Title")
        return std::make_unique<TitleLifetimeScope>(root, base);
    if (name == "Game")
        return std::make_unique<GameLifetimeScope>(root, base);
    // Without the debug flag, Check falls through and throws just as an unknown name does.
    if (name == "Check" && base.isDebug)
        return std::make_unique<CheckLifetimeScope>(root, base);
    throw std::invalid_argument("there is no scene \"" + name + "\"");
}
}

Application::Application(Engine::Runtime& runtime, const Options& options)
    : m_Runtime(runtime), m_Base(std::make_unique<BaseLifetimeScope>(runtime, options.debug))
{
    runtime.SetSceneFactory([this](const std::string& name, Node& root) { return BuildScene(name, root, *m_Base); });
    runtime.LoadScene(options.firstScene);
}

Application::~Application()
{
    // The scene holds references into m_Base, which is destroyed right after this body, so the
    // scene has to go first.
    m_Runtime.UnloadScene();
}

Pendral::CommonLifetimeScope& Application::Common() const
{
    // A scene of another type makes this cast throw std::bad_cast, while the pointer cast in
    // Game() yields null.
    return dynamic_cast<SceneLifetimeScope&>(*m_Runtime.CurrentScene()).common;
}

GameLifetimeScope* Application::Game() const
{
    return dynamic_cast<GameLifetimeScope*>(m_Runtime.CurrentScene());
}
}
