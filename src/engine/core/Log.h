#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

// The process's log, on standard error. It also keeps what a crash report wants: named keys and the latest breadcrumbs.
namespace Engine::Log
{
void SetVerbose(bool verbose);
bool IsVerbose();

void Write(std::string_view line);

// A chatty line: not even formatted unless the log is verbose.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    if (IsVerbose())
        Write(fmt::format(format, static_cast<Args&&>(args)...));
}

// A failure that nobody handled. It is printed with the crash keys and breadcrumbs, and counted.
void Error(std::string_view message);
int ErrorCount();
// Reports the exception being handled as an error.
void CurrentException();

// Runs a handler; if it throws, that is an error and the frame goes on.
template <class Function>
void Guard(Function&& function)
{
    try
    {
        function();
    }
    catch (...)
    {
        CurrentException();
    }
}

void Breadcrumb(std::string line);
void SetCrashKey(std::string_view key, std::string value);
std::string CrashKey(std::string_view key);
}
