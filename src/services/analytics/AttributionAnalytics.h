#pragma once

#include "services/analytics/AnalyticsManager.h"

namespace Kettlemoor
{
class IAttributionService;

// The back-end that counts launches. Once it has been started and the remote configuration has spoken, it connects at
// every start and every return to the game, unless it is switched off from there.
class AttributionAnalytics : public IAnalytics, public Owner
{
public:
    AttributionAnalytics(IAttributionService& service, std::string apiKey, IRemoteConfig& remoteConfig,
                         ILogger& logger);

    void OnAppPause(bool pauseStatus) override;
    Task<> Init() override;
    void SendStringEvent(const std::string&) override {}

private:
    void ReadSwitch();
    void TryConnect();

    IAttributionService& m_Service;
    const std::string m_ApiKey;
    IRemoteConfig& m_RemoteConfig;
    ILogger& m_Logger;
    bool m_Enable = true;
    bool m_Inited = false;
    bool m_CheckedRemoteConfig = false;
};
}
