/*
 * Plays through the fetch and activate cycle without a server. Fetch only records a success and
 * its time; Activate then copies in the served values, and does nothing if no fetch came first.
 */
#include "services/outside/RemoteConfigService.h"

namespace Kettlemoor
{
Task<> LocalRemoteConfigService::SetDefaults(Values defaults)
{
    co_await NextFrame();
    m_Defaults = std::move(defaults);
}

Task<IRemoteConfigService::FetchEnd> LocalRemoteConfigService::Fetch(TimeSpan)
{
    co_await NextFrame();
    m_FetchInfo = {.isSuccess = true, .fetchTime = m_Clock.Now()};
    co_return FetchEnd::Completed;
}

Task<> LocalRemoteConfigService::Activate()
{
    co_await NextFrame();
    if (m_FetchInfo.isSuccess)
        m_Active = m_Served;
}

std::string LocalRemoteConfigService::GetValue(std::string_view key) const
{
    // An empty active text still counts as found and hides the default.
    for (const Values* values : {&m_Active, &m_Defaults})
    {
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    }
    return {};
}
}
