#pragma once

#include "engine/platform/IDesktop.h"
#include "engine/platform/Reminders.h"

namespace Engine
{
// The desktop that the window is on.
class Desktop final : public IDesktop
{
public:
    // The name is that of the desktop entry and of the icon.
    explicit Desktop(std::string application) : m_Reminders(std::move(application)) {}

    std::string Locale() const override;
    bool Open(const std::string& address) override;

    bool CanRemind() const override { return m_Reminders.AreAvailable(); }
    void ScheduleReminder(std::string title, std::string message, double seconds) override;
    void ClearReminders() override { m_Reminders.Clear(); }

private:
    Reminders m_Reminders;
};
}
