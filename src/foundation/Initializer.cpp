/*
 * Starts four services strictly in turn: each Init is awaited to its end before the next begins,
 * so a later one can count on those before it.
 */
#include "foundation/Initializer.h"

#include "foundation/contracts/Services.h"
#include "foundation/text/ILocalizeController.h"

namespace Kettlemoor
{
// Only references are kept.
Initializer::Initializer(IRemoteConfig& remoteConfig, IAnalyticsManager& analyticsManager,
                         IPushMessaging& pushMessaging, ILocalizeController& localizeController)
    : m_RemoteConfig(remoteConfig), m_AnalyticsManager(analyticsManager), m_PushMessaging(pushMessaging),
      m_LocalizeController(localizeController)
{
}

Task<> Initializer::Init()
{
    co_await m_RemoteConfig.Init();
    co_await m_AnalyticsManager.Init();
    co_await m_PushMessaging.Init();
    co_await m_LocalizeController.Init();
}
}
