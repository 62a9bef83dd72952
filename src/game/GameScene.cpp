/*
 * Starts the game in a fixed order: Construct registers the notification channel and watches for
 * the background, then Init asks for permission, loads the save and opens the game menu. Each move
 * to the background saves, and a failure is held back until a dialog can show it.
 */
#include "game/GameScene.h"

#include "engine/Runtime.h"
#include "foundation/contracts/Services.h"
#include "foundation/contracts/Title.h"
#include "foundation/data/ScreenIndex.h"
#include "foundation/save/ISaveDataManager.h"
#include "framework/CommonLifetimeScope.h"
#include "framework/services/ILogger.h"

namespace Kettlemoor
{
GameScene::GameScene(const SceneContext& context, IMenu& game, ISaveDataManager& saveDataManager,
                     ILocalPushNotification& localNotification, ErrorModalRepository& errorRepository)
    : SceneBase(context, {&game}), m_Common(context.common), m_SaveDataManager(saveDataManager),
      m_LocalNotification(localNotification), m_ErrorRepository(errorRepository)
{
}

void GameScene::Construct()
{
    m_Logger.Log("GameScene Construct");
    SceneBase::Construct();
    // GameManager schedules its reminder under the same channel id.
    m_LocalNotification.RegisterChannel(channelId, "Brothwynne", "GameScene通知");
    m_Common.backgroundObserver.isBackground().Changes().Subscribe(*this, [this](bool isBackground) {
        if (isBackground)
            SaveForBackground();
    });
}

void GameScene::OnQuit()
{
    m_SaveDataManager.Save();
}

Task<> GameScene::Init()
{
    co_await SceneBase::Init();
    co_await m_LocalNotification.RequestPermission();
    // The load may ask for a fresh scene; this one then ends here without opening its menu.
    if (m_SaveDataManager.Load() == LoadResult::RestartScene)
        co_return m_Common.scene.GetRuntime().LoadScene("Game");
    co_await m_MenuStateMachine.ChangeIndex(MenuIndex::Game);
}

void GameScene::SaveForBackground()
{
    // Ends a report still waiting from an earlier departure, so that reports do not pile up and
    // only the outcome of this save counts.
    m_Report.StopActivities();
    if (!m_SaveDataManager.TrySave())
        ReportFailedSave().Forget(m_Report);
}

// No frame runs in the background, so this goes on when the player is back.
Task<> GameScene::ReportFailedSave()
{
    IModalStateChanger& changer = m_Common.modalChanger;
    // A dialog may ask for the next as it closes, and that request must not find this one in its way.
    co_await WaitUntil([&] { return !changer.HasReserve() && !m_ModalStateMachine.IsBusy(); });
    m_ErrorRepository.errorMessageKey = ErrorModalRepository::saveFailedKey;
    // If the error dialog is already open, only its message key changes and no second one is
    // pushed.
    if (changer.activeIndex() != ModalIndex::Error)
        changer.Push(ModalIndex::Error);
}
}
