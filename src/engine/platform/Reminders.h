#pragma once

#include <memory>
#include <string>

namespace Engine
{
// Desktop notifications that fall due by the wall clock. They have a thread of their own, started with the first:
// no frame runs in the background, and a notification service may take long to answer, or never.
class Reminders
{
public:
    // Whether there is a session bus for a service to be on. Nothing is sent to find out.
    static bool AreAvailable();

    explicit Reminders(std::string application) : m_Application(std::move(application)) {}
    ~Reminders();

    void Schedule(std::string title, std::string message, double seconds);
    void Clear();

private:
    class Courier;

    std::string m_Application;
    std::shared_ptr<Courier> m_Courier;
};
}
