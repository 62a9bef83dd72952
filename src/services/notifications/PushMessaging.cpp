/*
 * Starts push messaging after a dependency check and logs each token and message that arrives.
 */
#include "services/notifications/PushMessaging.h"

#include "framework/services/ILogger.h"
#include "services/outside/MessagingService.h"

namespace Kettlemoor
{
Task<> PushMessaging::Init()
{
    if (m_IsStarted)
        co_return m_Logger.Log("Push messaging: already started");
    m_IsStarted = ReportAvailable(co_await m_Service.CheckAndFixDependencies(), "Push messaging", m_Logger);
    if (!m_IsStarted)
        co_return;
    // Reached at most once, since a later Init returns early. A second subscription would log each
    // message twice.
    m_Service.onTokenReceived().Subscribe(*this, [this] { m_Logger.Log("Received a registration token"); });
    m_Service.onMessageReceived().Subscribe(
        *this, [this](const std::string& sender) { m_Logger.Log("Received a new message from: {}", sender); });
}
}
