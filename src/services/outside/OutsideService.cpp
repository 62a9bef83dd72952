#include "services/outside/OutsideService.h"

#include "framework/services/ILogger.h"

namespace Kettlemoor
{
Task<bool> CheckAvailable(IOutsideService& service, std::string name, ILogger& logger)
{
    const ServiceOutcome error = co_await service.CheckAndFixDependencies();
    if (error)
        logger.Log("{}: the dependencies could not be resolved: {}", name, error->message);
    else
        logger.Log("{}: the service is available", name);
    co_return !error;
}
}
