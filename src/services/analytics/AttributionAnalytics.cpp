/*
 * Connects to the attribution service once three conditions hold: Init has run, the remote
 * configuration has reported, and the switch is on. The first two may come in either order, since
 * each calls TryConnect and the later one gets through. Each return from a pause tries again.
 */
#include "services/analytics/AttributionAnalytics.h"

#include "framework/services/ILogger.h"
#include "services/config/RemoteKeys.h"
#include "services/outside/AttributionService.h"

namespace Kettlemoor
{
AttributionAnalytics::AttributionAnalytics(IAttributionService& service, std::string apiKey,
                                           IRemoteConfig& remoteConfig, ILogger& logger)
    : m_Service(service), m_ApiKey(std::move(apiKey)), m_RemoteConfig(remoteConfig), m_Logger(logger)
{
    // The handler ignores whether the configuration succeeded, so a failed start opens the way as
    // well. The switch is read again because Init may have seen only the default.
    remoteConfig.onInitEnd().Changes().Subscribe(*this, [this] {
        ReadSwitch();
        m_CheckedRemoteConfig = true;
        TryConnect();
    });
}

void AttributionAnalytics::OnAppPause(bool pauseStatus)
{
    if (!pauseStatus)
        TryConnect();
}

Task<> AttributionAnalytics::Init()
{
    ReadSwitch();
    m_Inited = true;
    TryConnect();
    co_await NextFrame();
}

void AttributionAnalytics::ReadSwitch()
{
    const int value = m_RemoteConfig.GetInt(RemoteKeys::activeAttribution);
    m_Logger.Log("{} : {}", RemoteKeys::activeAttribution, value);
    m_Enable = value == 1;
}

void AttributionAnalytics::TryConnect()
{
    if (!m_Inited)
        return m_Logger.Log("Attribution: not started yet");
    if (!m_CheckedRemoteConfig)
        return m_Logger.Log("Attribution: no remote configuration yet");
    if (!m_Enable)
        return m_Logger.Log("Attribution: switched off");
    m_Logger.Log("Attribution: connecting");
    m_Service.Connect(m_ApiKey, IAttributionService::AppStore::Platform);
}
}
