/*
 * Brings the title scene up and enters the splash as its first menu.
 */
#include "title/TitleScene.h"

#include "foundation/data/ScreenIndex.h"
#include "framework/CommonLifetimeScope.h"
#include "framework/services/ILogger.h"

namespace Kettlemoor
{
TitleScene::TitleScene(const SceneContext& context, IMenu& splash, IMenu& title)
    : SceneBase(context, {&splash, &title}), m_AudioRepository(context.common.audioRepository)
{
}

TitleScene::~TitleScene()
{
    m_Logger.Log("TitleScene.OnDestroy");
}

void TitleScene::Construct()
{
    m_Logger.Log("TitleScene.Construct");
    SceneBase::Construct();
}

Task<> TitleScene::Init()
{
    co_await SceneBase::Init();
    // Awaited before the splash is entered, because the splash plays a sound soon after it opens.
    co_await m_AudioRepository.Preload();
    co_await m_MenuStateMachine.ChangeIndex(MenuIndex::Splash);
}
}
