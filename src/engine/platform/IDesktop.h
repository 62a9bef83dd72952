#pragma once

#include <string>

namespace Engine
{
// What the game may ask of the system round it.
class IDesktop
{
public:
    virtual ~IDesktop() = default;

    // The user's language, as the system spells it: "ja_JP.UTF-8", "zh-Hant" or just "en".
    virtual std::string Locale() const = 0;
    // Shows a web address or a file in the user's browser, never through a shell. False if that failed.
    virtual bool Open(const std::string& address) = 0;

    // Answers at once.
    virtual bool CanRemind() const = 0;
    // Posts a notification after so many seconds of the wall clock, if the process is still running.
    virtual void ScheduleReminder(std::string title, std::string message, double seconds) = 0;
    // Drops those that are waiting and withdraws those that are showing.
    virtual void ClearReminders() = 0;
};

// The desktop of a run without a window: English, and nothing to show anything on.
class NoDesktop : public IDesktop
{
public:
    std::string Locale() const override { return "en"; }
    bool Open(const std::string&) override { return true; }
    bool CanRemind() const override { return false; }
    void ScheduleReminder(std::string, std::string, double) override {}
    void ClearReminders() override {}
};
}
