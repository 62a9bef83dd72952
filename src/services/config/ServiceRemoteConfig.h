#pragma once

#include "foundation/contracts/Services.h"

namespace Kettlemoor
{
class IRemoteConfigService;

// The few numbers that can be changed without a new release. They are fetched once in a process; every Init is
// followed by exactly one notification of onInitEnd.
class ServiceRemoteConfig : public IRemoteConfig, public Owner
{
public:
    ServiceRemoteConfig(IRemoteConfigService& service, ILogger& logger) : m_Service(service), m_Logger(logger) {}

    ReadOnlyReactiveProperty<bool>& onInitEnd() override { return m_OnInitEnd; }

    // It does not wait for the fetched values to come into force.
    Task<> Init() override;
    std::string GetString(std::string_view key) const override;
    int GetInt(std::string_view key) const override;

private:
    Task<bool> Fetch();
    Task<> Activate(DateTime fetchTime);

    IRemoteConfigService& m_Service;
    ILogger& m_Logger;
    ReactiveProperty<bool> m_OnInitEnd;
    bool m_IsStarted = false;
};
}
