#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <exception>
#include <map>

namespace Engine::Log
{
namespace
{
constexpr std::size_t s_BreadcrumbLimit = 16;

bool s_Verbose = false;
int s_ErrorCount = 0;
std::deque<std::string> s_Breadcrumbs;
std::map<std::string, std::string, std::less<>> s_CrashKeys;
}

void SetVerbose(bool verbose)
{
    s_Verbose = verbose;
}

bool IsVerbose()
{
    return s_Verbose;
}

void Write(std::string_view line)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Error(std::string_view message)
{
    ++s_ErrorCount;
    Write(fmt::format("error: {}", message));
    for (auto [key, value] : s_CrashKeys)
    {
        std::ranges::replace(value, '\n', ' ');
        Write(fmt::format("  {} = {}", key, value));
    }
    for (const std::string& line : s_Breadcrumbs)
        Write(fmt::format("  after: {}", line));
    s_Breadcrumbs.clear();
}

int ErrorCount()
{
    return s_ErrorCount;
}

void CurrentException()
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Error(error.what());
    }
    catch (...)
    {
        Error("an exception of an unknown type");
    }
}

void Breadcrumb(std::string line)
{
    Debug("{}", line);
    if (s_Breadcrumbs.size() == s_BreadcrumbLimit)
        s_Breadcrumbs.pop_front();
    s_Breadcrumbs.push_back(std::move(line));
}

void SetCrashKey(std::string_view key, std::string value)
{
    s_CrashKeys.insert_or_assign(std::string(key), std::move(value));
}

std::string CrashKey(std::string_view key)
{
    const auto found = s_CrashKeys.find(key);
    return found == s_CrashKeys.end() ? std::string() : found->second;
}
}
