#pragma once

#include "foundation/contracts/Services.h"

namespace Kettlemoor
{
// One back-end of the AnalyticsManager.
class IAnalytics
{
public:
    virtual ~IAnalytics() = default;

    virtual void OnAppPause(bool pauseStatus) = 0;
    virtual Task<> Init() = 0;
    virtual void SendStringEvent(const std::string& eventName) = 0;
};

// Passes every call, and the application's pauses, on to each back-end in turn.
class AnalyticsManager : public IAnalyticsManager, public Owner
{
public:
    AnalyticsManager(std::vector<IAnalytics*> analyticsList, Observable<bool>& onPause, ILogger& logger);

    Task<> Init() override;
    void SendEvent(const std::string& name) override;

private:
    std::vector<IAnalytics*> m_AnalyticsList;
    ILogger& m_Logger;
};
}
