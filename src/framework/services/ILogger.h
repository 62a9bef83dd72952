#pragma once

#include "engine/core/Log.h"

namespace Pendral
{
class ILogger
{
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view log) = 0;

    // Formats the line only if somebody will read it.
    template <class First, class... Rest>
    void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
    {
        if (IsListening())
            Log(fmt::format(format, static_cast<First&&>(first), static_cast<Rest&&>(rest)...));
    }

protected:
    virtual bool IsListening() const { return true; }
};

// Writes to the engine's debug log.
class EngineLogger : public ILogger
{
public:
    using ILogger::Log;
    void Log(std::string_view log) override { Engine::Log::Debug("{}", log); }

protected:
    bool IsListening() const override { return Engine::Log::IsVerbose(); }
};
}
