/*
 * Defines how the game connects to an attribution service, with a local version that ignores the
 * call.
 */
#pragma once

#include <string>

namespace Kettlemoor
{
// Counts installs and launches.
class IAttributionService
{
public:
    enum class AppStore
    {
        Unspecified,
        Platform,
    };

    virtual ~IAttributionService() = default;

    // AttributionAnalytics may call this repeatedly in one process.
    virtual void Connect(const std::string& apiKey, AppStore store) = 0;
};

// Connects to nothing.
class LocalAttributionService : public IAttributionService
{
public:
    void Connect(const std::string&, AppStore) override {}
};
}
