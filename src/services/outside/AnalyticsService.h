#pragma once

#include "services/outside/OutsideService.h"

namespace Kettlemoor
{
// Counts events and collects crashes.
class IAnalyticsService : public IOutsideService
{
public:
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

// Sends nothing. What a crash report would hold stays in the engine's log.
class LocalAnalyticsService : public LocalService<IAnalyticsService>
{
public:
    void ReportUncaughtExceptionsAsFatal() override {}
    void LogEvent(const std::string&) override {}
};
}
