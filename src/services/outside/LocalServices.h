/*
 * Builds the desktop game's whole set of outside services as plain members, so they live exactly
 * as long as this struct. Only the remote config and the notifications are given anything: the
 * configured values, the desktop and the clock. The last two are kept by reference and must
 * outlive it.
 */
#pragma once

#include "foundation/data/Settings.h"
#include "services/outside/AdNetwork.h"
#include "services/outside/AnalyticsService.h"
#include "services/outside/AttributionService.h"
#include "services/outside/ConsentService.h"
#include "services/outside/MessagingService.h"
#include "services/outside/NotificationCenter.h"
#include "services/outside/RemoteConfigService.h"

namespace Kettlemoor
{
// The outside world of the desktop game: no network, no ads and no tracking.
struct LocalServices
{
    LocalServices(const Settings& settings, Engine::IDesktop& desktop, const IClock& clock)
        : remoteConfig(settings.remoteConfig, clock), notifications(desktop, clock)
    {
    }

    LocalRemoteConfigService remoteConfig;
    LocalConsentService consent;
    LocalAdNetwork adNetwork;
    LocalAnalyticsService analytics;
    LocalAttributionService attribution;
    LocalMessagingService messaging;
    DesktopNotificationCenter notifications;
};
}
