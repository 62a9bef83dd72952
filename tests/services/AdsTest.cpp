/*
 * Runs the ad manager over a local network and consent service that can be told to fail, with time
 * moved on by Wait. The manager starts the network once consent allows it, the adapter then loads
 * its units, and a failed or outdated ad is loaded again later.
 */
#include "services/ServiceTest.h"
#include "services/ads/AdManager.h"
#include "services/ads/NetworkAd.h"
#include "services/outside/ConsentService.h"

namespace Kettlemoor
{
using testing::HasSubstr;
using testing::Not;

namespace
{
struct Network : LocalAdNetwork
{
    Task<std::vector<Mediator>> Start() override
    {
        ++starts;
        return LocalAdNetwork::Start();
    }

    Task<Response> Load(AdFormat format, std::string unitId) override
    {
        ++loads[unitId];
        Response response = co_await LocalAdNetwork::Load(format, unitId);
        // hasAds is read after the wait, so its value when the load ends is the one that counts.
        co_return hasAds ? std::move(response) : Response{nullptr, ServiceError{3, "no fill"}};
    }

    bool hasAds = true;
    int starts = 0;
    std::map<std::string, int> loads;
};

struct Consent : LocalConsentService
{
    bool canRequestAds() const override { return isGiven; }
    Task<ServiceOutcome> Update(ConsentRequest) override { return Answer(); }
    Task<ServiceOutcome> ShowConsentFormIfRequired() override { return Answer(); }
    Task<ServiceOutcome> ShowPrivacyOptionsForm() override { return Answer(); }

    Task<ServiceOutcome> Answer()
    {
        co_await NextFrame();
        co_return error;
    }

    bool isGiven = true;
    ServiceOutcome error;
};

class Ads : public ServiceTest
{
protected:
    // Runs after each test, while the logger in the base class still exists: no unit or device id
    // may have reached the log.
    ~Ads() override { EXPECT_THAT(logger.Text(), Not(HasSubstr("secret"))); }

    void Tick() override { ads.Tick(); }
    // Reading adds a zero entry for a unit not yet loaded, so this must not come before a check
    // that loads is empty.
    int RewardLoads() { return network.loads["secret-reward"]; }

    Network network;
    Consent consent;
    NetworkAd adapter{network, {"secret-interstitial", "secret-reward", "", {}}, clock, logger};
    AdManager ads{{&adapter}, network, consent, {"secret-device"}, logger};
};
}

TEST_F(Ads, StartOnceByThemselvesWhenNoConsentIsNeeded)
{
    EXPECT_FALSE(ads.CheckEnableRewardMovie());
    Wait(1);
    EXPECT_TRUE(ads.CheckEnableRewardMovie());

    ads.InitAd();
    Wait(1);
    EXPECT_EQ(network.starts, 1);
    EXPECT_EQ(RewardLoads(), 1);
}

TEST_F(Ads, RequestNothingUntilConsentIsSettled)
{
    consent.isGiven = false;
    Wait(130);
    EXPECT_EQ(network.starts, 0);
    EXPECT_TRUE(network.loads.empty());
}

TEST_F(Ads, LetTheTitleGoOnWhenConsentFails)
{
    consent.error = {7, "offline"};
    ads.ShowConsentForm();
    ads.ShowPrivacyOptionsForm();
    // The answers come a frame later, so the forms are still open here.
    EXPECT_FALSE(ads.CheckFinishConsentForm());
    Wait(1);
    EXPECT_TRUE(ads.CheckFinishConsentForm());
    EXPECT_EQ(network.starts, 0);
    for (const char* line : {"Message: offline, errorCode: 7", "FormError : offline", "form with error: offline"})
        EXPECT_THAT(logger.Text(), HasSubstr(line));

    // After a failed form the network waits for this call before it starts.
    ads.InitAd();
    Wait(1);
    EXPECT_TRUE(ads.CheckEnableRewardMovie());
}

TEST_F(Ads, RetryAFailedLoadEveryFiveSeconds)
{
    int closes = 0;
    ads.onRewardClose().Subscribe(*this, [&] { ++closes; });
    network.hasAds = false;
    Wait(1);
    ads.ReserveRewardMovie(true);
    Wait(72);
    // 73 seconds hold the first load and a retry at every fifth second up to 70, which is 1 + 14.
    // Each failed reward load also reports a close.
    EXPECT_EQ(RewardLoads(), 15);
    EXPECT_EQ(network.loads["secret-interstitial"], 15);
    EXPECT_EQ(closes, 15);

    network.hasAds = true;
    // Long enough to reach the next retry, at 75 seconds.
    Wait(6);
    EXPECT_TRUE(ads.CheckEnableRewardMovie());
}

TEST_F(Ads, GoStaleAfterAnHourAndAreReplacedUnlessReserved)
{
    Wait(59 * 60);
    EXPECT_TRUE(ads.CheckEnableRewardMovie());
    ads.ReserveRewardMovie(true);
    Wait(3 * 60);
    // After 62 minutes the reward ad is too old to show, but it is reserved and so not replaced,
    // while the interstitial is.
    EXPECT_FALSE(ads.CheckEnableRewardMovie());
    EXPECT_EQ(RewardLoads(), 1);
    EXPECT_EQ(network.loads["secret-interstitial"], 2);

    ads.ReserveRewardMovie(false);
    Wait(66);
    EXPECT_TRUE(ads.CheckEnableRewardMovie());
    EXPECT_EQ(RewardLoads(), 2);
}
}
