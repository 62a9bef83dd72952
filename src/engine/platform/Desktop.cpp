#include "engine/platform/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <future>
#include <thread>

namespace Engine
{
namespace
{
// The opener fails at once if it is going to. If it works, it may not end until the browser does.
constexpr std::chrono::milliseconds s_OpenerPatience{250};

bool EndsWell(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
        continue;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}

std::string Desktop::Locale() const
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return "C";
}

bool Desktop::Open(const std::string& address)
{
    // The opener would take a leading dash for an option.
    if (address.empty() || address.starts_with('-'))
        return false;
    std::string opener = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;

    std::packaged_task<bool(pid_t)> wait(EndsWell);
    std::future<bool> outcome = wait.get_future();
    std::thread(std::move(wait), child).detach();
    return outcome.wait_for(s_OpenerPatience) == std::future_status::timeout || outcome.get();
}

void Desktop::ScheduleReminder(std::string title, std::string message, double seconds)
{
    m_Reminders.Schedule(std::move(title), std::move(message), seconds);
}
}
