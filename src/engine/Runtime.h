#pragma once

#include "engine/animation/ClipLibrary.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/Mixer.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/platform/IDesktop.h"
#include "engine/platform/Preferences.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/Services.h"
#include "engine/scene/Stage.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/StringTables.h"

namespace Engine
{
struct Folders
{
    std::string assets;
    std::string data;
    std::string cache;
};

// What a scene is to the engine: something to tick, which lives until the next one is loaded.
class Scene
{
public:
    virtual ~Scene() = default;
    virtual void Tick() = 0;
    // The process is about to end, and nothing has been torn down yet.
    virtual void OnQuit() {}
};

// The whole engine but for a window: assets, sound, the stage and the frame loop. A window or the drive tool
// feeds it time and input, and shows what it draws.
class Runtime
{
public:
    // Builds the named scene under its root node.
    using SceneFactory = std::function<std::unique_ptr<Scene>(const std::string& name, Node& root)>;

    Runtime(Folders where, IClock& wallClock, IDesktop& host, std::uint64_t seed, Mixer::Output output);
    ~Runtime();

    // Runs one frame. `present`, if any, is called at the point where it is to be drawn.
    void Frame(float seconds, const std::function<void()>& present = {});
    // The picture as it stands, covering the whole window.
    const DrawList& Draw();
    Bitmap CaptureScreen();

    // Whoever drives the runtime runs no frame while this is set.
    void SetBackground(bool background);
    ReadOnlyReactiveProperty<bool>& isBackground() { return m_IsBackground; }

    void SetSceneFactory(SceneFactory factory) { m_SceneFactory = std::move(factory); }
    // At the end of the frame; or at once, if there is no scene yet.
    void LoadScene(std::string name);
    void UnloadScene();
    Scene* CurrentScene() const { return m_Scene.get(); }
    const std::string& SceneName() const { return m_SceneName; }

    // A scene that cannot start would be a blank window for ever. Instead, this frame ends by throwing.
    void AbortScene() { m_IsSceneAborted = true; }

    // Asks to leave the loop at the end of the frame.
    void RequestQuit() { m_IsQuitRequested = true; }
    bool IsQuitRequested() const { return m_IsQuitRequested; }
    // Lets the scene save; what that throws, this throws.
    void Quit();

    const Folders folders;
    IClock& clock;
    IDesktop& desktop;
    // The rules' dice. Decoration has its own, so that a new sparkle does not change the game.
    Random random;
    Random decorationRandom;
    Scheduler scheduler;
    Preferences preferences;
    SpriteLibrary sprites;
    FontLibrary fonts;
    StringTables strings;
    ClipLibrary clips;
    TemplateLibrary templates;
    Mixer mixer;
    Services services;
    Stage stage;
    InputRouter input;

private:
    void ChangeScene();

    ReactiveProperty<bool> m_IsBackground;
    DrawList m_DrawList;
    SceneFactory m_SceneFactory;
    std::unique_ptr<Scene> m_Scene;
    Handle<Node> m_SceneRoot;
    std::string m_SceneName;
    std::optional<std::string> m_NextScene;
    Services m_LastingServices;
    bool m_IsSceneAborted = false;
    bool m_IsQuitRequested = false;
};
}
