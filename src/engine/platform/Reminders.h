#pragma once

#include <memory>
#include <string>

namespace Engine
{
// Desktop notifications that fall due by the wall clock. They have a thread of their own: no frame runs in the
// background, and a notification service may take long to answer, or never.
class Reminders
{
public:
    explicit Reminders(std::string application);
    ~Reminders();

    // Whether the desktop has a notification service. It is looked for at the start, and nobody waits for the answer.
    bool AreAvailable() const;
    void Schedule(std::string title, std::string message, double seconds);
    void Clear();

private:
    class Courier;

    std::shared_ptr<Courier> m_Courier;
};
}
