#pragma once

#include "foundation/SceneBase.h"

namespace Kettlemoor
{
class ILocalPushNotification;
class ISaveDataManager;
struct ErrorModalRepository;

// Opens the shop from the save file, and saves it whenever the player goes away.
class GameScene : public SceneBase
{
public:
    static constexpr const char* channelId = "Kettlemoor";

    GameScene(const SceneContext& context, IMenu& game, ISaveDataManager& saveDataManager,
              ILocalPushNotification& localNotification, ErrorModalRepository& errorRepository);

    void Construct() override;
    // A failure to save is thrown.
    void OnQuit();

private:
    Task<> Init() override;
    void SaveForBackground();
    Task<> ReportFailedSave();

    Pendral::CommonLifetimeScope& m_Common;
    ISaveDataManager& m_SaveDataManager;
    ILocalPushNotification& m_LocalNotification;
    ErrorModalRepository& m_ErrorRepository;
    Owner m_Report;
};
}
