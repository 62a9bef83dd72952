#pragma once

#include "framework/menus/MenuStateMachine.h"
#include "framework/modals/ModalStateMachine.h"

namespace Engine
{
class Runtime;
}

namespace Pendral
{
class CommonLifetimeScope;
class IAudioPlayer;

// The head of a scene: its two machines and its start. It is the last member of the scene's scope, so that every
// menu and dialog exists when it is built, and still exists when it disposes of them.
class SceneBase : public Owner
{
public:
    SceneBase(CommonLifetimeScope& common, ILogger& logger, const std::vector<IMenu*>& menuList);
    virtual ~SceneBase();

    // Starts Init and lets it run. Its failure is the end of the program.
    virtual void Construct() { Start().Forget(); }
    // The menu machine, then the modal machine.
    void Tick();

protected:
    virtual Task<> Init();

    MenuStateRepository m_MenuStateRepository;
    MenuStateMachine m_MenuStateMachine;
    ModalStateMachine m_ModalStateMachine;
    IAudioPlayer& m_AudioPlayer;

private:
    Task<> Start();

    Engine::Runtime& m_Runtime;
};
}
