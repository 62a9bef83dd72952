#pragma once

#include "foundation/Prelude.h"

namespace Kettlemoor
{
class IAnalyticsManager;
class ILocalizeController;
class IPushMessaging;
class IRemoteConfig;

class IInitializer
{
public:
    virtual ~IInitializer() = default;

    virtual Task<> Init() = 0;
};

// Brings up the services that live above the scenes, one after another. Every scene runs it as it starts.
class Initializer : public IInitializer, public Owner
{
public:
    Initializer(IRemoteConfig& remoteConfig, IAnalyticsManager& analyticsManager, IPushMessaging& pushMessaging,
                ILocalizeController& localizeController);

    Task<> Init() override;

private:
    IRemoteConfig& m_RemoteConfig;
    IAnalyticsManager& m_AnalyticsManager;
    IPushMessaging& m_PushMessaging;
    ILocalizeController& m_LocalizeController;
};
}
