/*
 * Declares the timing of the television's offers and the choice of their reward. Tick drives the
 * timers, while the dialog asks for the reward and reports back through the reset methods. The two
 * flags can also be set from outside and steer the next choice.
 */
#pragma once

#include "foundation/contracts/Services.h"
#include "foundation/contracts/Story.h"

namespace Kettlemoor
{
class ITvView;

// Switches the television on now and then, and off again if its offer is not taken; and chooses the reward.
class RewardChecker : public IRewardChecker, public Owner
{
public:
    RewardChecker(IRemoteConfig& remoteConfig, ITutorialChecker& tutorialChecker, IAdManager& adManager,
                  ITvView& tvView, Random& random);

    Observable<>& onEnable() override { return m_OnEnable; }
    bool isFinishFirstRewardAd() const override { return m_IsFinishFirstRewardAd; }
    void SetIsFinishFirstRewardAd(bool isFinished) override { m_IsFinishFirstRewardAd = isFinished; }
    bool isRamenCreatePointReward() const override { return m_IsRamenCreatePointReward; }
    void SetIsRamenCreatePointReward(bool isCreatePoint) override { m_IsRamenCreatePointReward = isCreatePoint; }

    // Has to be called once a frame, since each call takes one frame's time off the running timer.
    void Tick();

    void InitRewardWaitTime() override;
    // Not a plain getter: it may draw a reward, and it uses up the first-reward flag.
    AdRewardType GetAdRewardType() override;
    // Clears the choice and both special cases, so the next one is drawn between stamina and
    // fever.
    void EnableReward() override;

private:
    void ReadRemoteTimes();
    float DrawWait(int min, int max) { return static_cast<float>(m_Random.Range(min, max)); }
    AdRewardType DrawRewardType();
    void StartOffer();
    void WithdrawOffer();

    IRemoteConfig& m_RemoteConfig;
    ITutorialChecker& m_TutorialChecker;
    IAdManager& m_AdManager;
    ITvView& m_TvView;
    // Must stay declared above m_RewardWaitTime, as must the first two limits: members are
    // initialised in order, and that one draws from them.
    Random& m_Random;
    Subject<> m_OnEnable;

    // In seconds.
    int m_FirstRewardWaitMaxTime = 30;
    int m_FirstRewardWaitMinTime = 15;
    int m_RewardWaitMaxTime = 120;
    int m_RewardWaitMinTime = 60;
    int m_RewardDismissMaxTime = 60;
    // Each runs only while it is above 0.
    float m_RewardWaitTime = DrawWait(m_FirstRewardWaitMinTime, m_FirstRewardWaitMaxTime);
    float m_RewardDismissWaitTime = -1;

    // Empty means that nothing is chosen yet.
    AdRewardType m_AdRewardType = AdRewardType::Empty;
    bool m_IsFinishFirstRewardAd = false;
    bool m_IsRamenCreatePointReward = false;
};
}
