/*
 * Puts the game's reminders through to the notification center. It asks for permission, registers
 * channels with high importance, and turns a delay into a point in time for each reminder.
 */
#include "services/notifications/LocalPushNotification.h"

#include "services/outside/NotificationCenter.h"

namespace Kettlemoor
{
Task<> LocalPushNotification::RequestPermission()
{
    m_Center.RequestPermission();
    // The answer is polled once a frame. A refusal ends the loop too, as only Pending keeps it
    // going.
    while (m_Center.permission() == INotificationCenter::Permission::Pending)
        co_await NextFrame();
}

void LocalPushNotification::RegisterChannel(const std::string& channelId, const std::string& title,
                                            const std::string& description)
{
    m_Center.RegisterChannel({channelId, title, description, INotificationCenter::Importance::High});
}

void LocalPushNotification::AllClear()
{
    m_Center.Clear();
}

void LocalPushNotification::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                                        int elapsedTime, const std::string& channelId)
{
    // The delay is in seconds from now: 3600 given at 12:00 fires at 13:00.
    m_Center.Schedule({.title = title,
                       .text = message,
                       .smallIcon = "icon_small",
                       .largeIcon = "icon_large",
                       .number = badgeCount,
                       .fireTime = m_Clock.Now() + TimeSpan::FromSeconds(elapsedTime)},
                      channelId);
}
}
