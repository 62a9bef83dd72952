/*
 * Builds a scene's template and framework services, then gives derived scopes short references to
 * these and to the process-wide ones. Derived scopes attach components and build their members
 * from those names.
 */
#pragma once

#include "app/BaseLifetimeScope.h"
#include "foundation/SceneBase.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/CommonLifetimeScope.h"

namespace Kettlemoor
{
// What every scene's scope starts from: its template and the framework's services, under short names.
class SceneLifetimeScope : public Engine::Scene
{
public:
    // base is declared before common and so is set first, which matters because common is built
    // from base.staticCanvas.
    SceneLifetimeScope(Node& root, std::string_view sceneTemplate, BaseLifetimeScope& lasting)
        : base(lasting), common(root, sceneTemplate, base.staticCanvas, SoundNameKeys::seCancel)
    {
    }

    void Tick() override
    {
        // An override has to call this Tick, or the ads and the framework's services stand still.
        base.Tick();
        common.Tick();
    }

    BaseLifetimeScope& base;
    Pendral::CommonLifetimeScope common;

protected:
    // Puts a component on a node of the scene's template.
    template <class T, class... Args>
    T& Attach(std::string_view id, Args&&... args)
    {
        return common.scene.Get(id).Add<T>(std::forward<Args>(args)...);
    }

    // These references are bound through base and common, and have to stay below both.
    Engine::Runtime& runtime = base.runtime;
    Engine::Services& services = runtime.services;
    const IClock& clock = runtime.clock;
    Random& random = runtime.random;
    ILogger& logger = base.logger;
    ILocalizeController& localize = base.localize;
    ITransition& transition = base.staticCanvas.transition;
    IAudioPlayer& audio = common.audioPlayer;
    IApplicationBackgroundObserver& background = common.backgroundObserver;
    IModalStateChanger& modalChanger = common.modalChanger;
    ITemplateLoader& templateLoader = common.templateLoader;
    ITimer& timer = common.timer;
    DialogContext& dialogs = common.dialogs;
    const SceneContext sceneContext{common, logger, base.fontManager, base.initializer};
};
}
