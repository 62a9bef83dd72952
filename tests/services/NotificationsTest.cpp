/*
 * Tests the push messages that come in and the reminders that go out to the desktop. A push
 * service that is not available is not listened to, and a desktop that cannot remind is given no
 * reminder.
 */
#include "engine/platform/IDesktop.h"
#include "services/ServiceTest.h"
#include "services/notifications/LocalPushNotification.h"
#include "services/notifications/PushMessaging.h"
#include "services/outside/MessagingService.h"
#include "services/outside/NotificationCenter.h"

namespace Kettlemoor
{
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace
{
struct Messaging : Refusing<LocalMessagingService>
{
    void Deliver()
    {
        m_OnTokenReceived.Publish("secret-token");
        m_OnMessageReceived.Publish("the depot");
    }
};

struct Desktop : Engine::NoDesktop
{
    bool CanRemind() const override { return hasService; }
    void ClearReminders() override { reminders.clear(); }

    void ScheduleReminder(std::string title, std::string message, double seconds) override
    {
        reminders.push_back(fmt::format("{}: {} in {}", title, message, seconds));
    }

    bool hasService = true;
    std::vector<std::string> reminders;
};

using Notifications = ServiceTest;
}

TEST_F(Notifications, PushMessagesAreNotedOnceRegisteredAndTheTokenNever)
{
    Messaging service;
    PushMessaging push(service, logger);
    service.isAvailable = false;
    // A refused start must not subscribe, so the delivery after it leaves no trace in the log.
    Finish(push.Init());
    service.Deliver();
    EXPECT_THAT(logger.Text(), Not(HasSubstr("Received")));

    service.isAvailable = true;
    Finish(push.Init());
    // A second start must not subscribe again, or each delivery would be noted twice.
    Finish(push.Init());
    service.Deliver();
    // Of the token only its arrival is written, while the message is written with its text.
    EXPECT_THAT(logger.Text(),
                EndsWith("already started\nReceived a registration token\nReceived a new message from: the depot\n"));
}

TEST_F(Notifications, TheReminderGoesToTheDesktopIfThatCanShowIt)
{
    Desktop desktop;
    DesktopNotificationCenter center(desktop, clock);
    LocalPushNotification notification(center, clock);
    notification.RegisterChannel("shop", "Brothwynne", "");
    notification.AddSchedule("", "Full house", 1, 1800, "shop");
    // The title is the name of the channel, found by its id, and the delay stays in seconds.
    EXPECT_THAT(desktop.reminders, ElementsAre("Brothwynne: Full house in 1800"));
    notification.AllClear();
    EXPECT_THAT(desktop.reminders, ElementsAre());

    desktop.hasService = false;
    // Without a service there is nothing to wait for, so the request is over at once.
    EXPECT_TRUE(notification.RequestPermission().IsDone());
    notification.AddSchedule("", "Full house", 1, 1800, "shop");
    EXPECT_THAT(desktop.reminders, ElementsAre());
}

TEST_F(Notifications, AskingForPermissionLastsUntilItIsAnswered)
{
    // Lets the test decide when the permission is answered, and is otherwise the real center.
    struct Center : DesktopNotificationCenter
    {
        using DesktopNotificationCenter::DesktopNotificationCenter;
        Permission permission() const override { return answer; }

        Permission answer = Permission::Pending;
    };
    Desktop desktop;
    Center center(desktop, clock);
    LocalPushNotification notification(center, clock);

    Task<> request = notification.RequestPermission();
    Wait(1);
    EXPECT_FALSE(request.IsDone());
    center.answer = INotificationCenter::Permission::Denied;
    // A refusal is an answer too and ends the request.
    Finish(std::move(request));
}
}
