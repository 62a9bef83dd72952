/*
 * Turns the outcome of a dependency check into a log line and a plain answer; an outcome that
 * holds a value is a failure.
 */
#include "services/outside/OutsideService.h"

#include "framework/services/ILogger.h"

namespace Kettlemoor
{
bool ReportAvailable(const ServiceOutcome& error, std::string_view name, ILogger& logger)
{
    if (error)
        logger.Log("{}: the dependencies could not be resolved: {}", name, error->message);
    else
        logger.Log("{}: the service is available", name);
    return !error;
}
}
