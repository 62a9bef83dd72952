#pragma once

#include "foundation/Prelude.h"

#include <map>
#include <string>

namespace Engine
{
class IDesktop;
}

namespace Kettlemoor
{
// The system's own notifications.
class INotificationCenter
{
public:
    enum class Permission
    {
        Pending,
        Allowed,
        Denied,
    };

    enum class Importance
    {
        None = 0,
        Low = 2,
        Default = 3,
        High = 4,
    };

    struct Channel
    {
        std::string id;
        std::string title;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification
    {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        int number = 0;
        DateTime fireTime;
    };

    virtual ~INotificationCenter() = default;

    virtual void RequestPermission() = 0;
    virtual Permission permission() const = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
    // Cancels those that are waiting, then removes those on display.
    virtual void Clear() = 0;
};

// The desktop's notifications, which can be posted only while the game is running. They bear the game's own icon and
// no badge, and one without a title is headed by its channel's.
class DesktopNotificationCenter : public INotificationCenter
{
public:
    DesktopNotificationCenter(Engine::IDesktop& desktop, const IClock& clock) : m_Desktop(desktop), m_Clock(clock) {}

    // A desktop asks nobody: it either has a notification service or not.
    void RequestPermission() override {}
    Permission permission() const override;
    void RegisterChannel(const Channel& channel) override { m_ChannelTitles[channel.id] = channel.title; }
    void Schedule(const Notification& notification, const std::string& channelId) override;
    void Clear() override;

private:
    Engine::IDesktop& m_Desktop;
    const IClock& m_Clock;
    std::map<std::string, std::string> m_ChannelTitles;
};
}
