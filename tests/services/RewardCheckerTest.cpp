/*
 * Runs RewardChecker frame by frame against a fake television view and measures when it switches
 * on and off. Wait, inherited from ServiceTest, advances the clock and the scheduler and then
 * calls Tick, which drives the checker. The other tests look at which reward an offer carries and
 * when a new one is drawn.
 */
#include "services/reward/RewardChecker.h"

#include "foundation/contracts/Game.h"
#include "services/ServiceTest.h"
#include "services/ads/AdManager.h"
#include "services/config/ServiceRemoteConfig.h"
#include "services/outside/LocalServices.h"

#include <set>

namespace Kettlemoor
{
using enum AdRewardType;
using testing::ElementsAre;

namespace
{
struct Tv : ITvView
{
    void SetEnable(bool enable, bool) override { isOn = enable; }
    bool CheckEnable() const override { return isOn; }

    bool isOn = false;
};

// There is no ad network here: the television must not need one.
class Television : public ServiceTest
{
protected:
    // Finish already passes frames to the checker through Tick. The tutorial flag is cleared only
    // after it, so the waits that the tests measure start from here.
    explicit Television(IRemoteConfigService::Values remoteValues = {}) : server(std::move(remoteValues), clock)
    {
        Finish(config.Init());
        tutorial.isTutorial = false;
    }

    void Tick() final { checker.Tick(); }

    // Includes the frame in which the switch happens, and gives up at 1000 if none does. An eighth
    // of a second is exact in binary, so the sums can be compared with EXPECT_EQ: 31 frames are
    // 3.875, or 4 - frameSeconds.
    float SecondsUntilSwitch()
    {
        float seconds = 0;
        for (const bool wasOn = tv.isOn; tv.isOn == wasOn && seconds < 1000; seconds += frameSeconds)
            Wait(frameSeconds);
        return seconds;
    }

    LocalRemoteConfigService server;
    ServiceRemoteConfig config{server, logger};
    LocalAdNetwork network;
    LocalConsentService consent;
    AdManager ads{{}, network, consent, {}, logger};
    TutorialChecker tutorial;
    Tv tv;
    Random random{1};
    RewardChecker checker{config, tutorial, ads, tv, random};
};

struct RetunedTelevision : Television
{
    RetunedTelevision()
        : Television({{"AD_REWARD_FIRST_TIME_MIN", "3"},
                      {"AD_REWARD_FIRST_TIME_MAX", "3"},
                      {"AD_REWARD_DISMISS_TIME", "4"},
                      {"AD_REWARD_SECOND_TIME_MIN", "9"},
                      {"AD_REWARD_SECOND_TIME_MAX", "2"}})
    {
    }
};
}

TEST_F(Television, KeepsToItsBuiltInTimesOnceTheTutorialIsOver)
{
    int offers = 0;
    checker.onEnable().Subscribe(*this, [&] { ++offers; });
    tutorial.isTutorial = true;
    Wait(200);
    EXPECT_FALSE(tv.isOn);

    tutorial.isTutorial = false;
    // 22 give or take 7 admits 15 to 29 seconds; below, 89.5 give or take 29.5 admits 60 to 119.
    EXPECT_NEAR(SecondsUntilSwitch(), 22, 7);
    for (int round = 0; round < 20; ++round)
    {
        EXPECT_EQ(SecondsUntilSwitch(), 60 - frameSeconds);
        EXPECT_NEAR(SecondsUntilSwitch(), 89.5, 29.5);
    }
    // One offer after the tutorial and one at the end of each of the 20 rounds.
    EXPECT_EQ(offers, 21);
}

TEST_F(RetunedTelevision, KeepsToTheRemoteTimesAndToAMinimumAboveItsMaximum)
{
    EXPECT_EQ(SecondsUntilSwitch(), 3);
    EXPECT_EQ(SecondsUntilSwitch(), 4 - frameSeconds);
    // The minimum of 9 wins over the maximum of 2.
    EXPECT_EQ(SecondsUntilSwitch(), 9);
}

TEST_F(Television, GivesStaminaFirstAndThenDrawsOnceForEachOffer)
{
    EXPECT_EQ(checker.GetAdRewardType(), RecoverStamina);
    EXPECT_TRUE(checker.isFinishFirstRewardAd());

    std::set<AdRewardType> seen;
    for (int offer = 0; offer < 20; ++offer)
    {
        // Starts a new offer; until the next one, repeated calls return the type already drawn.
        checker.InitRewardWaitTime();
        const AdRewardType type = checker.GetAdRewardType();
        EXPECT_EQ(checker.GetAdRewardType(), type);
        seen.insert(type);
    }
    EXPECT_THAT(seen, ElementsAre(RecoverStamina, Fever));
}

TEST_F(Television, ARefillIsOfferedOnceAndUsesUpTheFirstReward)
{
    checker.SetIsRamenCreatePointReward(true);
    EXPECT_EQ(checker.GetAdRewardType(), RecoverRamenCreatePoint);
    checker.EnableReward();
    EXPECT_TRUE(checker.isFinishFirstRewardAd());
    EXPECT_NE(checker.GetAdRewardType(), RecoverRamenCreatePoint);
}
}
