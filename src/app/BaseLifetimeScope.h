/*
 * Holds what every scene shares: the logger, settings, save files, fonts and texts, and the
 * services for ads, analytics and messages. Each member is built from the runtime and from members
 * declared before it, so the order of the declarations is part of the logic. Scenes get a
 * reference to the whole scope and call its Tick from their own. The master tables are the
 * exception, as they are loaded on first demand.
 */
#pragma once

#include "app/ConfigureLog.h"
#include "engine/Runtime.h"
#include "foundation/Initializer.h"
#include "foundation/data/MasterData.h"
#include "foundation/data/Settings.h"
#include "foundation/save/SaveFile.h"
#include "foundation/text/FontManager.h"
#include "foundation/text/LocalizeController.h"
#include "framework/StaticCanvas.h"
#include "framework/services/ILogger.h"
#include "services/ads/AdManager.h"
#include "services/ads/NetworkAd.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/EventAnalytics.h"
#include "services/config/ServiceRemoteConfig.h"
#include "services/notifications/PushMessaging.h"
#include "services/outside/LocalServices.h"
#include "title/Links.h"

namespace Kettlemoor
{
using Engine::Provided;

// What comes before everything else.
class RootLifetimeScope
{
    // Declared before the logger, so that the start is logged before the logger is built.
    ConfigureLog m_Log{"RootLifetimeScope"};

public:
    explicit RootLifetimeScope(Engine::Services& services) : logger(services) { m_Log.End(); }

    Provided<Pendral::EngineLogger, ILogger> logger;
};

// The services that last as long as the process, in the order in which they are built.
class BaseLifetimeScope : public RootLifetimeScope
{
    ConfigureLog m_Log{"BaseLifetimeScope"};

public:
    BaseLifetimeScope(Engine::Runtime& engine, bool debug)
        : RootLifetimeScope(engine.services), runtime(engine), isDebug(debug)
    {
        m_Log.End();
    }

    // SceneLifetimeScope::Tick calls this each time, whichever scene is showing.
    void Tick() { adManager.Tick(); }

    // The title has no use for it, so it is not read until the shop opens.
    const MasterData& Master()
    {
        // Only the first call reads the tables. A shop that is opened later gets the same object,
        // and references into it hold for as long as this scope.
        if (!m_Master)
            m_Master = MasterData::Load(runtime.folders.assets);
        return *m_Master;
    }

    Engine::Runtime& runtime;
    const bool isDebug;
    // Has to stay below runtime, whose folders it reads, and above saveFiles, links, outside and
    // the ad members, which take parts of it.
    const Settings settings = Settings::Load(runtime.folders.assets);
    SaveFiles saveFiles{runtime.folders.data, settings, runtime.clock};
    Pendral::StaticCanvas staticCanvas{runtime, logger};
    Provided<LocalizeController, ILocalizeController> localize{runtime.services, runtime.strings};
    FontManager fontManager{runtime.fonts, runtime.strings};
    Provided<Links> links{runtime.services, settings.links, runtime.folders.assets, runtime.desktop};

    LocalServices outside{settings, runtime.desktop, runtime.clock};
    ServiceRemoteConfig remoteConfig{outside.remoteConfig, logger};
    NetworkAd networkAd{outside.adNetwork, settings.serviceIds, runtime.clock, logger};
    AdManager adManager{
        {&networkAd}, outside.adNetwork, outside.consent, settings.serviceIds.consentTestDevices, logger};
    AttributionAnalytics attribution{outside.attribution, settings.serviceIds.attributionKey, remoteConfig, logger};
    EventAnalytics eventAnalytics{outside.analytics, logger};
    AnalyticsManager analyticsManager{{&attribution, &eventAnalytics}, runtime.isBackground().Changes(), logger};
    PushMessaging pushMessaging{outside.messaging, logger};

    Initializer initializer{remoteConfig, analyticsManager, pushMessaging, localize};

private:
    // Empty until Master() is first called.
    std::optional<MasterData> m_Master;
};
}
