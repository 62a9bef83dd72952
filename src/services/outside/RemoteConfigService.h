#pragma once

#include "services/outside/OutsideService.h"

#include <map>

namespace Kettlemoor
{
// Named texts kept on a server. Fetched values count only once they have been activated.
class IRemoteConfigService : public IOutsideService
{
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    enum class FetchEnd
    {
        Completed,
        Unfinished,
        Canceled,
        Faulted,
    };

    struct FetchInfo
    {
        bool isSuccess = false;
        DateTime fetchTime;
    };

    virtual Task<> SetDefaults(Values defaults) = 0;
    // Values fetched less than the cache age ago are not fetched again.
    virtual Task<FetchEnd> Fetch(TimeSpan cacheAge) = 0;
    virtual FetchInfo fetchInfo() const = 0;
    virtual Task<> Activate() = 0;
    // The activated value, or else the default, or else an empty text.
    virtual std::string GetValue(std::string_view key) const = 0;
};

// Serves the values that it was built with.
class LocalRemoteConfigService : public LocalService<IRemoteConfigService>
{
public:
    LocalRemoteConfigService(Values served, const IClock& clock) : m_Served(std::move(served)), m_Clock(clock) {}

    Task<> SetDefaults(Values defaults) override;
    Task<FetchEnd> Fetch(TimeSpan cacheAge) override;
    FetchInfo fetchInfo() const override { return m_FetchInfo; }
    Task<> Activate() override;
    std::string GetValue(std::string_view key) const override;

private:
    const Values m_Served;
    const IClock& m_Clock;
    Values m_Defaults;
    Values m_Active;
    FetchInfo m_FetchInfo;
};
}
