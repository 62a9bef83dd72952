/*
 * Hands notifications to the desktop as reminders, or drops them without a word when it cannot
 * remind.
 */
#include "services/outside/NotificationCenter.h"

#include "engine/platform/IDesktop.h"

namespace Kettlemoor
{
INotificationCenter::Permission DesktopNotificationCenter::permission() const
{
    return m_Desktop.CanRemind() ? Permission::Allowed : Permission::Denied;
}

void DesktopNotificationCenter::Schedule(const Notification& notification, const std::string& channelId)
{
    if (permission() != Permission::Allowed)
        return;
    // The desktop takes a delay in seconds, not a moment: at 12:00:00, a notification due at
    // 12:01:30 goes in as 90.
    m_Desktop.ScheduleReminder(notification.title.empty() ? m_ChannelTitles[channelId] : notification.title,
                               notification.text, (notification.fireTime - m_Clock.Now()).TotalSeconds());
}

void DesktopNotificationCenter::Clear()
{
    m_Desktop.ClearReminders();
}
}
