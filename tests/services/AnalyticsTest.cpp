/*
 * Tests how the analytics manager starts its services and passes on events and returns from the
 * background. Attribution also waits for the remote configuration, which can switch it off. Both
 * services are local fakes that record what reaches them.
 */
#include "services/ServiceTest.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/EventAnalytics.h"
#include "services/config/ServiceRemoteConfig.h"
#include "services/outside/LocalServices.h"

namespace Kettlemoor
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace
{
struct Attribution : IAttributionService
{
    // Only a connection with the right key is counted.
    void Connect(const std::string& apiKey, AppStore) override { connections += apiKey == "secret-key"; }

    int connections = 0;
};

struct Events : Refusing<LocalAnalyticsService>
{
    void ReportUncaughtExceptionsAsFatal() override { reportsCrashes = true; }
    void LogEvent(const std::string& name) override { names.push_back(name); }

    bool reportsCrashes = false;
    std::vector<std::string> names;
};

class Analytics : public ServiceTest
{
protected:
    explicit Analytics(IRemoteConfigService::Values remoteValues = {}) : server(std::move(remoteValues), clock) {}
    ~Analytics() override { EXPECT_THAT(logger.Text(), Not(HasSubstr("secret"))); }

    LocalRemoteConfigService server;
    ServiceRemoteConfig config{server, logger};
    Attribution attributionService;
    Events events;
    AttributionAnalytics attribution{attributionService, "secret-key", config, logger};
    EventAnalytics eventAnalytics{events, logger};
    Subject<bool> onPause;
    AnalyticsManager manager{{&attribution, &eventAnalytics}, onPause, logger};
};

struct AnalyticsSwitchedOff : Analytics
{
    // The value must be in the server before the configuration loads, so it goes in through the
    // constructor.
    AnalyticsSwitchedOff() : Analytics({{"ACTIVE_ATTRIBUTION", "2"}}) {}
};
}

TEST_F(Analytics, AttributionConnectsOnceStartedAndConfiguredAndThenAtEveryReturn)
{
    Finish(manager.Init());
    // A false means a return to the game. The manager has started but the configuration has not
    // loaded, so nothing connects.
    onPause.Publish(false);
    EXPECT_EQ(attributionService.connections, 0);

    Finish(config.Init());
    onPause.Publish(true);
    EXPECT_EQ(attributionService.connections, 1);
    onPause.Publish(false);
    EXPECT_EQ(attributionService.connections, 2);
}

TEST_F(AnalyticsSwitchedOff, AttributionNeverConnects)
{
    // Here the configuration comes before the manager, the other way round from the test above.
    Finish(config.Init());
    Finish(manager.Init());
    onPause.Publish(false);
    EXPECT_EQ(attributionService.connections, 0);
}

TEST_F(Analytics, AnUnavailableServiceIsSkippedAndAnAvailableOneStartedOnce)
{
    events.isAvailable = false;
    Finish(manager.Init());
    EXPECT_FALSE(events.reportsCrashes);

    events.isAvailable = true;
    Finish(manager.Init());
    Finish(manager.Init());
    EXPECT_TRUE(events.reportsCrashes);
    // One check is for the refused start and one for the real one; the third Init finds the
    // service started and does not ask again.
    EXPECT_EQ(events.checks, 2);

    manager.SendEvent("opened");
    EXPECT_THAT(events.names, ElementsAre("opened"));
}
}
