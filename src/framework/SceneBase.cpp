/*
 * Runs the start, the ticking and the end of a scene's two state machines. Start awaits Init,
 * which preloads audio unless a derived scene overrides it.
 */
#include "framework/SceneBase.h"

#include "engine/Runtime.h"
#include "framework/CommonLifetimeScope.h"

namespace Pendral
{
SceneBase::SceneBase(CommonLifetimeScope& common, ILogger& logger, const std::vector<IMenu*>& menuList)
    : m_MenuStateMachine(logger, menuList, common.menuHooks(), m_MenuStateRepository, common.menuChanger),
      m_ModalStateMachine(logger, common.dialogs.modalList, common.modalHooks(), common.modalChanger),
      m_AudioPlayer(common.audioPlayer), m_Runtime(common.scene.GetRuntime())
{
}

SceneBase::~SceneBase()
{
    StopActivities();
    m_MenuStateMachine.Dispose();
    m_ModalStateMachine.Dispose();
}

void SceneBase::Tick()
{
    m_MenuStateMachine.Tick();
    m_ModalStateMachine.Tick();
}

Task<> SceneBase::Init()
{
    co_await m_AudioPlayer.Preload();
}

Task<> SceneBase::Start()
{
    try
    {
        co_await Init();
    }
    catch (const Engine::Cancelled&)
    {
        // A cancelled start passes on without aborting the scene; other exceptions abort it first
        // and are then rethrown, so the task still ends as failed.
        throw;
    }
    catch (...)
    {
        m_Runtime.AbortScene();
        throw;
    }
}
}
