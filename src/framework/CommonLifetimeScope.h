/*
 * Holds a scene's services as members whose declaration order is also their build order. Later
 * members take references to earlier ones, and destruction runs backwards, so a user goes before
 * what it uses. Effects and voices belong to the scene, while the music is borrowed from the
 * lasting canvas.
 */
#pragma once

#include "framework/audio/AudioChannel.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/audio/AudioRepository.h"
#include "framework/masks/Masks.h"
#include "framework/menus/MenuStateChanger.h"
#include "framework/modals/DialogBase.h"
#include "framework/services/ApplicationBackgroundObserver.h"
#include "framework/services/ITimer.h"
#include "framework/views/TemplateLoader.h"

namespace Pendral
{
class StaticCanvas;

// The framework's services that every scene has a set of. The scene's template is built on the part "canvas".
class CommonLifetimeScope
{
public:
    CommonLifetimeScope(Engine::Node& sceneRoot, std::string_view sceneTemplate, StaticCanvas& lasting,
                        std::string_view closeSound);

    MenuHooks menuHooks() { return {{&m_MenuMask}, {&m_MenuMask}}; }
    // Both lists put the mask ahead of the back key, before a change and after it. The hooks point
    // into this scope and must not outlive it.
    ModalHooks modalHooks() { return {{&m_ModalMask, &backKey}, {&m_ModalMask, &backKey}}; }
    void Tick() { backKey.Tick(); }

    Engine::Node& scene;
    Engine::Services& services;
    Engine::Provided<SceneAnchorSelector, ISceneAnchorSelector> selector{services, scene};
    Engine::Provided<TemplateLoader, ITemplateLoader> templateLoader{services, scene, selector};
    Engine::Provided<Timer, ITimer> timer{services};
    ApplicationBackgroundObserver backgroundObserver;
    // Stands above dialogs, which refers to it, and is driven by Tick.
    Engine::Provided<BackKeyController, IBackKeyController> backKey;
    MenuStateChanger menuChanger;
    Engine::Provided<ModalStateChanger, IModalStateChanger> modalChanger{services};
    AudioRepository audioRepository;
    AudioSE audioSE;
    AudioVoice audioVoice;
    Engine::Provided<AudioPlayer, IAudioPlayer> audioPlayer;
    DialogContext dialogs;

private:
    MenuMaskController m_MenuMask;
    ModalTransitionMaskController m_ModalMask;
};
}
