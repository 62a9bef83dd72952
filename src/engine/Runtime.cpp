/*
 * Builds the engine's parts and drives them one frame at a time. A frame moves time and sound on,
 * hands out input, runs components and the scene, then animation and layout, and only then lets
 * the caller draw, so the picture shows this frame's changes. A scene change waits until the frame
 * has been drawn and cleaned up, except that the first scene loads at once. Each scene gets its
 * own root node, and unloading restores the services there were before it.
 */
#include "engine/Runtime.h"

#include "engine/animation/Particles.h"
#include "engine/core/Log.h"
#include "engine/draw/Rasterizer.h"
#include "engine/scene/Prototype.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/NumberField.h"
#include "engine/ui/Pager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine
{
namespace
{
template <class T>
void Furnish(Node& node)
{
    node.Add<T>();
}

void DefineTags(TemplateLibrary& templates)
{
    // These tags only make a node; the empty function adds no component.
    for (const char* tag : {"node", "row", "column", "grid"})
        templates.DefineTag(tag, [](Node&) {});
    templates.DefineTag("world", [](Node& node) {
        node.isWorld = true;
        node.position = designSize / -2;
    });
    templates.DefineTag("sprite", [](Node& node) { node.Add<Image>(Image::Fit::Pivot); });
    templates.DefineTag("image", Furnish<Image>);
    templates.DefineTag("label", Furnish<Label>);
    templates.DefineTag("button", Furnish<Button>);
    templates.DefineTag("toggle", Furnish<Toggle>);
    templates.DefineTag("slider", Furnish<Slider>);
    templates.DefineTag("field", Furnish<NumberField>);
    templates.DefineTag("scroll", Furnish<ScrollView>);
    templates.DefineTag("pager", Furnish<Pager>);
    templates.DefineTag("particles", Furnish<Particles>);
    templates.DefineTag("prototype", Furnish<Prototype>);
}
}

// The members after folders read folders and not the parameter, which has been moved from.
// Inverting the seed gives decoration another sequence that is still fixed by the same seed.
Runtime::Runtime(Folders where, IClock& wallClock, IDesktop& host, std::uint64_t seed, Mixer::Output output)
    : folders(std::move(where)), clock(wallClock), desktop(host), random(seed), decorationRandom(~seed),
      preferences(folders.data + "/preferences.json"), sprites(folders.assets + "/sprites"), fonts(folders.assets),
      strings(folders.assets + "/text", preferences, desktop.Locale()), clips(folders.assets + "/animations", sprites),
      templates(folders.assets + "/views"), mixer(folders.assets + "/audio", output), stage(*this), input(stage)
{
    DefineTags(templates);
    services.Provide(clock);
    services.Provide(random);
}

Runtime::~Runtime()
{
    // Done here because members are destroyed after this body, and the scene still needs them.
    UnloadScene();
}

void Runtime::Frame(float seconds, const std::function<void()>& present)
{
    scheduler.BeginFrame(seconds);
    mixer.Advance(scheduler.DeltaTime());
    input.Dispatch();
    stage.StartComponents();
    scheduler.Run(Phase::Update);
    if (m_Scene)
        Log::Guard([this] { m_Scene->Tick(); });
    stage.UpdateComponents();
    stage.AnimateComponents();
    scheduler.Run(Phase::Animation);
    // Again, for components that came up during the update or the animation: they start before
    // they are laid out and drawn.
    stage.StartComponents();
    stage.UpdateLayout();
    if (present)
        present();
    scheduler.Run(Phase::EndOfFrame);
    stage.FreeDestroyedNodes();
    // The flag is cleared as it is read, so only one frame throws.
    if (std::exchange(m_IsSceneAborted, false))
        throw std::runtime_error("the scene " + m_SceneName + " could not start");
    // When quitting, the present scene stays, so that Quit still reaches its OnQuit.
    if (m_NextScene && !m_IsQuitRequested)
        ChangeScene();
}

const DrawList& Runtime::Draw()
{
    m_DrawList.clear();
    stage.Draw(m_DrawList);
    sprites.Trim();
    return m_DrawList;
}

Bitmap Runtime::CaptureScreen()
{
    const Vec2 size = stage.WindowSize();
    Bitmap picture{static_cast<int>(size.x), static_cast<int>(size.y)};
    // Widened before the multiplication, so the pixel count is not worked out in int.
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    Rasterize(Draw(), picture, Rect::At({}, size));
    return picture;
}

void Runtime::SetBackground(bool background)
{
    mixer.SetPaused(background);
    Log::Guard([&] { m_IsBackground.Set(background); });
}

void Runtime::LoadScene(std::string name)
{
    // A second request before the frame ends replaces the first.
    m_NextScene = std::move(name);
    if (!m_SceneRoot)
        ChangeScene();
}

// The views are hidden while they still have their services. Then the scope goes: its services may reach for their
// views to the last, but no view's destructor reaches for a service.
void Runtime::UnloadScene()
{
    if (!m_SceneRoot)
        return;
    m_SceneRoot->SetActive(false);
    m_Scene.reset();
    m_SceneRoot->Destroy();
    stage.FreeDestroyedNodes();
    // Drops what the scene provided by going back to the copy made in ChangeScene.
    services = m_LastingServices;
}

void Runtime::Quit()
{
    if (m_Scene)
        m_Scene->OnQuit();
}

void Runtime::ChangeScene()
{
    UnloadScene();
    // Needs a name to be waiting, which both callers see to.
    m_SceneName = *std::exchange(m_NextScene, std::nullopt);
    m_LastingServices = services;
    // Set before the factory runs, so a LoadScene from inside it waits for the end of a frame
    // instead of nesting.
    m_SceneRoot = stage.SceneLayer().AddChild(stage.SceneLayer().Source());
    m_Scene = m_SceneFactory(m_SceneName, *m_SceneRoot);
}
}
