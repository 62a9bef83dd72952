#pragma once

#include "services/analytics/AnalyticsManager.h"

namespace Kettlemoor
{
class IAnalyticsService;

// The back-end for events and crash reports. It is started once in a process.
class EventAnalytics : public IAnalytics, public Owner
{
public:
    EventAnalytics(IAnalyticsService& service, ILogger& logger) : m_Service(service), m_Logger(logger) {}

    void OnAppPause(bool) override {}
    Task<> Init() override;
    void SendStringEvent(const std::string& eventName) override;

private:
    IAnalyticsService& m_Service;
    ILogger& m_Logger;
    bool m_IsStarted = false;
};
}
