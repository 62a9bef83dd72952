/*
 * Starts the analytics service after its dependency check and passes events on to it.
 */
#include "services/analytics/EventAnalytics.h"

#include "framework/services/ILogger.h"
#include "services/outside/AnalyticsService.h"

namespace Kettlemoor
{
Task<> EventAnalytics::Init()
{
    if (m_IsStarted)
        co_return m_Logger.Log("Analytics: already started");
    // A failed check leaves the flag false, so a later Init tries again.
    m_IsStarted = ReportAvailable(co_await m_Service.CheckAndFixDependencies(), "Analytics", m_Logger);
    if (m_IsStarted)
        m_Service.ReportUncaughtExceptionsAsFatal();
}

void EventAnalytics::SendStringEvent(const std::string& eventName)
{
    m_Service.LogEvent(eventName);
}
}
