/*
 * Posts desktop notifications when they fall due, from a detached thread that shares a Courier
 * with the Reminders object. The public methods only change the Courier's orders under its mutex
 * and wake the thread. Run sleeps until an order or a due time, and makes its slow calls with the
 * mutex released. Notifications that were shown are kept, so that clearing can close them as well
 * as drop those still waiting.
 */
#include "engine/platform/Reminders.h"

#include "engine/core/Log.h"

#include <gio/gio.h>
#include <libnotify/notify.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine
{
namespace
{
constexpr const char* s_Service = "org.freedesktop.Notifications";

// Without this, the library would try to launch a bus of its own.
bool HasSessionBus()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Either an address is set, or the bus has its socket at the usual place in the runtime
    // folder.
    return (address && *address) || (runtime && access(fmt::format("{}/bus", runtime).c_str(), F_OK) == 0);
}

bool IsServiceIn(const char* list, GDBusConnection* bus)
{
    g_autoptr(GVariant) reply =
        g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", list,
                                    nullptr, G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    // The strings still belong to the reply, and only the array around them is freed here. A
    // failed call leaves this null, which counts as not found.
    g_autofree const char** names = nullptr;
    if (reply)
        g_variant_get(reply, "(^a&s)", &names);
    return names && g_strv_contains(names, s_Service);
}

// The bus is asked, not the service, which may be frozen or may be started only by the first notification.
bool FindService()
{
    g_autoptr(GDBusConnection) bus = HasSessionBus() ? g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr) : nullptr;
    return bus && (IsServiceIn("ListNames", bus) || IsServiceIn("ListActivatableNames", bus));
}
}

// Shared with its thread, so that the game never has to wait for a call that hangs.
class Reminders::Courier
{
public:
    using Clock = std::chrono::system_clock;

    struct Reminder
    {
        std::string title;
        std::string message;
    };

    struct Orders
    {
        // Sorted by due time, so the first is always next. Reminders due at the same moment are
        // all kept.
        std::multimap<Clock::time_point, Reminder> waiting;
        bool shouldWithdraw = false;
        bool shouldStop = false;
    };

    explicit Courier(std::string application) : m_Application(std::move(application)) {}

    bool hasService() const { return m_HasService; }

    template <class Change>
    void Order(Change change)
    {
        // Changing the orders under the lock means the thread cannot miss one between looking at
        // them and falling asleep.
        const std::lock_guard lock(m_Mutex);
        change(m_Orders);
        m_Changed.notify_one();
    }

    void Run()
    {
        // The search runs before the mutex is taken, so orders given meanwhile do not wait for the
        // bus.
        m_HasService = FindService();
        Log::Debug("the desktop has {} notification service", m_HasService ? "a" : "no");

        std::unique_lock lock(m_Mutex);
        // Without a service the thread ends at once. A stop is seen before anything else, so
        // reminders still waiting are dropped.
        while (m_HasService && !m_Orders.shouldStop)
        {
            // Looked up afresh each round, since the orders may have changed while the mutex was
            // released or the thread slept.
            const auto next = m_Orders.waiting.begin();
            // Withdrawing comes before posting, so a reminder scheduled right after a clear is not
            // closed along with the old ones.
            if (std::exchange(m_Orders.shouldWithdraw, false))
                Unlocked(lock, [this] { Withdraw(); });
            else if (next == m_Orders.waiting.end())
                m_Changed.wait(lock);
            else if (const Clock::time_point due = next->first; Clock::now() < due)
                m_Changed.wait_until(lock, due);
            else
                Unlocked(lock, [this, taken = m_Orders.waiting.extract(next)] { Post(taken.mapped()); });
        }
    }

private:
    using Notification = std::unique_ptr<NotifyNotification, decltype(&g_object_unref)>;

    template <class Errand>
    static void Unlocked(std::unique_lock<std::mutex>& lock, Errand errand)
    {
        // The errands may touch m_Showing without the mutex, because only this thread uses it.
        lock.unlock();
        errand();
        lock.lock();
    }

    void Post(const Reminder& reminder)
    {
        // Once it has succeeded, a repeated call returns at once.
        notify_init(m_Application.c_str());
        Notification notification(
            notify_notification_new(reminder.title.c_str(), reminder.message.c_str(), m_Application.c_str()),
            g_object_unref);
        if (notify_notification_show(notification.get(), nullptr))
            m_Showing.push_back(std::move(notification));
        else
            Log::Debug("no notification service took the reminder");
    }

    void Withdraw()
    {
        for (const Notification& notification : std::exchange(m_Showing, {}))
            notify_notification_close(notification.get(), nullptr);
    }

    const std::string m_Application;
    std::atomic<bool> m_HasService = false;
    std::vector<Notification> m_Showing;

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    Orders m_Orders;
};

Reminders::Reminders(std::string application) : m_Courier(std::make_shared<Courier>(std::move(application)))
{
    // The thread holds its own share of the Courier, which therefore lives until Run returns, even
    // if the Reminders object goes first.
    std::thread(&Courier::Run, m_Courier).detach();
}

Reminders::~Reminders()
{
    m_Courier->Order([](Courier::Orders& orders) { orders.shouldStop = true; });
}

bool Reminders::AreAvailable() const
{
    // False until the search has found a service.
    return m_Courier->hasService();
}

void Reminders::Schedule(std::string title, std::string message, double seconds)
{
    // Rounded up, so a reminder is not early: 0.0004 seconds becomes 1 millisecond.
    const auto due =
        Courier::Clock::now() + std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
    m_Courier->Order([&](Courier::Orders& orders) {
        orders.waiting.emplace(due, Courier::Reminder{std::move(title), std::move(message)});
    });
}

void Reminders::Clear()
{
    // Replacing all the orders drops what is waiting, and the flag asks for what is showing to be
    // closed.
    m_Courier->Order([](Courier::Orders& orders) { orders = {.shouldWithdraw = true}; });
}
}
