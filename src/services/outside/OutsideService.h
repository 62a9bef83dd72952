#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <string>

// This folder has all that the game asks of the world outside it. Each interface comes with a local implementation
// that contacts nobody. Nothing that waits for one has a time-out, so every request must be answered.
namespace Kettlemoor
{
struct ServiceError
{
    int code = 0;
    std::string message;
};

// How a request ended: without an error, or with one.
using ServiceOutcome = std::optional<ServiceError>;

// A service whose client may be missing or out of date on the device.
class IOutsideService
{
public:
    virtual ~IOutsideService() = default;

    virtual Task<ServiceOutcome> CheckAndFixDependencies() = 0;
};

// What the local services share: they need nothing, and answer in the next frame.
template <class Interface>
class LocalService : public Interface
{
public:
    Task<ServiceOutcome> CheckAndFixDependencies() override
    {
        co_await NextFrame();
        co_return std::nullopt;
    }
};

// Whether a service's dependencies were found, which is logged under its name.
bool ReportAvailable(const ServiceOutcome& error, std::string_view name, ILogger& logger);
}
