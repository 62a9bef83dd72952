/*
 * Hands pauses, the start and events to the back-ends in list order. Pauses are subscribed to in
 * the constructor, so a back-end must cope with OnAppPause before its own Init.
 */
#include "services/analytics/AnalyticsManager.h"

#include "framework/services/ILogger.h"

namespace Kettlemoor
{
AnalyticsManager::AnalyticsManager(std::vector<IAnalytics*> analyticsList, Observable<bool>& onPause, ILogger& logger)
    : m_AnalyticsList(std::move(analyticsList)), m_Logger(logger)
{
    onPause.Subscribe(*this, [this](bool pauseStatus) {
        for (IAnalytics* analytics : m_AnalyticsList)
            analytics->OnAppPause(pauseStatus);
    });
}

Task<> AnalyticsManager::Init()
{
    // The starts are gathered and awaited together, so Init ends only when the slowest has.
    std::vector<Task<>> starts;
    for (IAnalytics* analytics : m_AnalyticsList)
        starts.push_back(analytics->Init());
    co_await WhenAll(std::move(starts));
}

void AnalyticsManager::SendEvent(const std::string& name)
{
    for (IAnalytics* analytics : m_AnalyticsList)
        analytics->SendStringEvent(name);
    m_Logger.Log("AnalyticsManager Send Event : {}", name);
}
}
