/*
 * Checks how ServiceRemoteConfig starts, what it does when its service fails and which setting
 * values it accepts. Server wraps the local service, counts fetches and lets a test refuse the
 * dependency check, choose the outcome of a fetch or break the fetch information. Tests run Init
 * through Finish, which supplies the frames, then compare GetInt, the notices and the count. A
 * start refused at the dependency check is tried again at the next Init, while one that fails
 * later is not.
 */
#include "foundation/data/Settings.h"
#include "services/ServiceTest.h"
#include "services/config/RemoteKeys.h"
#include "services/config/ServiceRemoteConfig.h"
#include "services/outside/RemoteConfigService.h"
#include "support/TemporaryFolder.h"

namespace Kettlemoor
{
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
struct Server : Refusing<LocalRemoteConfigService>
{
    using Refusing::Refusing;

    // The count rises before anything can fail, and the local result is dropped in favour of end.
    // With isGood false the local fetch doesn't run, so end can say Completed although nothing was
    // fetched.
    Task<FetchEnd> Fetch(TimeSpan cacheAge) override
    {
        ++fetches;
        if (isGood)
            co_await LocalRemoteConfigService::Fetch(cacheAge);
        co_return end;
    }

    FetchInfo fetchInfo() const override
    {
        return isInfoBroken ? throw std::runtime_error("no information") : LocalRemoteConfigService::fetchInfo();
    }

    FetchEnd end = FetchEnd::Completed;
    bool isGood = true;
    bool isInfoBroken = false;
    int fetches = 0;
};

class RemoteConfig : public ServiceTest
{
protected:
    RemoteConfig()
    {
        config.onInitEnd().Changes().Subscribe(*this, [this](bool isOk) { notices.push_back(isOk); });
    }

    int DismissTime() const { return config.GetInt(RemoteKeys::rewardDismissTime); }

    Server server{{{"AD_REWARD_DISMISS_TIME", "7"}}, clock};
    ServiceRemoteConfig config{server, logger};
    std::vector<bool> notices;
};
}

TEST_F(RemoteConfig, FetchesOnceAndNotifiesAfterEveryStart)
{
    EXPECT_EQ(DismissTime(), 60);
    Finish(config.Init());
    EXPECT_EQ(DismissTime(), 7);
    EXPECT_EQ(config.GetInt(RemoteKeys::rewardSecondTimeMax), 120);
    EXPECT_THROW(config.GetInt("NO_SUCH_KEY"), std::invalid_argument);

    // The second start is done without a frame passing, yet it still notifies.
    EXPECT_TRUE(config.Init().IsDone());
    EXPECT_THAT(notices, ElementsAre(true, true));
    EXPECT_EQ(server.fetches, 1);
}

TEST_F(RemoteConfig, TriesAgainAtTheNextStartIfTheServiceWasUnavailable)
{
    server.isAvailable = false;
    Finish(config.Init());
    EXPECT_EQ(DismissTime(), 60);

    server.isAvailable = true;
    Finish(config.Init());
    EXPECT_EQ(DismissTime(), 7);
    EXPECT_THAT(notices, ElementsAre(false, true));
}

TEST_F(RemoteConfig, KeepsTheDefaultsAfterAFailedFetchAndDoesNotRetry)
{
    using enum IRemoteConfigService::FetchEnd;
    const struct
    {
        IRemoteConfigService::FetchEnd end;
        bool isGood;
        bool isInfoBroken;
        const char* logged;
    } cases[] = {{Unfinished, true, false, "Retrieval hasn't finished."},
                 {Canceled, true, false, "Fetch Canceled."},
                 {Faulted, true, false, "Fetch is faulted."},
                 {Completed, false, false, "the fetch failed"},
                 {Completed, true, true, "no information"}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.logged);
        Server failing({{"AD_REWARD_DISMISS_TIME", "7"}}, clock);
        failing.end = each.end;
        failing.isGood = each.isGood;
        failing.isInfoBroken = each.isInfoBroken;
        ServiceRemoteConfig remote(failing, logger);
        std::vector<bool> heard;
        remote.onInitEnd().Changes().Subscribe(remote, [&](bool isOk) { heard.push_back(isOk); });

        Finish(remote.Init());
        Finish(remote.Init());

        // Only the first start reports the failure. The second reports true although nothing is
        // fetched again and the default of 60 stays.
        EXPECT_THAT(heard, ElementsAre(false, true));
        EXPECT_EQ(failing.fetches, 1);
        EXPECT_EQ(remote.GetInt(RemoteKeys::rewardDismissTime), 60);
        // The logger is shared by the cases and keeps its lines, so their texts must differ or an
        // earlier case could satisfy a later one.
        EXPECT_THAT(logger.Text(), HasSubstr(each.logged));
    }
}

TEST_F(RemoteConfig, TakesOnlyWholeNumbersFromTheSettings)
{
    // The JSON text brings its own quotes where a string is meant. A number beyond int keeps its
    // low 32 bits: 4294967301 is 2^32 + 5 and reads as 5. Fractions, trailing letters, empty
    // strings, null and arrays leave the default of 60.
    const std::pair<const char*, int> cases[] = {{"5", 5},       {"\"-5\"", -5}, {"4294967301", 5}, {"2.5", 60},
                                                 {"\"5s\"", 60}, {"\"\"", 60},   {"null", 60},      {"[5]", 60}};
    const TemporaryFolder folder;
    for (const auto& [json, expected] : cases)
    {
        folder.Write("settings.json",
                     fmt::format(R"({{"saveKey": "{}", "saveIv": "{}", "remoteConfig": {{"{}": {}}}}})",
                                 std::string(32, 'k'), std::string(16, 'v'), RemoteKeys::rewardDismissTime, json));
        LocalRemoteConfigService local(Settings::Load(folder.Path()).remoteConfig, clock);
        ServiceRemoteConfig remote(local, logger);
        Finish(remote.Init());
        EXPECT_EQ(remote.GetInt(RemoteKeys::rewardDismissTime), expected) << json;
    }
}
}
