/*
 * Runs two timers in turn: one waits to make an offer on the television, the other to withdraw it,
 * which starts the first again. The waits are drawn at random between limits that the remote
 * config replaces once it is ready. Apart from the timers, it settles which reward an opened
 * dialog shows and holds to that choice until it is taken, withdrawn or reset.
 */
#include "services/reward/RewardChecker.h"

#include "foundation/contracts/Game.h"
#include "foundation/data/RandomEntry.h"
#include "services/config/RemoteKeys.h"

#include <utility>

namespace Kettlemoor
{
namespace
{
// True in the frame in which the timer runs out.
bool CountDown(float& seconds)
{
    // A timer at 0 or below is at rest, so it fires just once: 0.01 less a frame of 0.02 gives
    // -0.01 and true, and the next frame gives false.
    if (seconds <= 0)
        return false;
    seconds -= DeltaTime();
    return seconds <= 0;
}
}

RewardChecker::RewardChecker(IRemoteConfig& remoteConfig, ITutorialChecker& tutorialChecker, IAdManager& adManager,
                             ITvView& tvView, Random& random)
    : m_RemoteConfig(remoteConfig), m_TutorialChecker(tutorialChecker), m_AdManager(adManager), m_TvView(tvView),
      m_Random(random)
{
    remoteConfig.onInitEnd().Changes().Subscribe(*this, [this] { ReadRemoteTimes(); });
}

void RewardChecker::Tick()
{
    // Both timers stand still during the tutorial and go on afterwards from where they were.
    if (m_TutorialChecker.isTutorial)
        return;
    if (CountDown(m_RewardWaitTime))
        StartOffer();
    if (CountDown(m_RewardDismissWaitTime))
        WithdrawOffer();
}

void RewardChecker::InitRewardWaitTime()
{
    // Starts the wait for the next offer, stops the dismissal timer and forgets the chosen reward,
    // so that the next offer draws its own.
    m_RewardWaitTime = DrawWait(m_RewardWaitMinTime, m_RewardWaitMaxTime);
    m_RewardDismissWaitTime = -1;
    m_AdRewardType = AdRewardType::Empty;
}

AdRewardType RewardChecker::GetAdRewardType()
{
    // The order matters: a create point refill goes before everything and leaves the first-reward
    // flag alone. Otherwise the first call gives stamina and sets the flag, and later calls keep
    // the choice until it is Empty again.
    if (m_IsRamenCreatePointReward)
        m_AdRewardType = AdRewardType::RecoverRamenCreatePoint;
    else if (!std::exchange(m_IsFinishFirstRewardAd, true))
        m_AdRewardType = AdRewardType::RecoverStamina;
    else if (m_AdRewardType == AdRewardType::Empty)
        m_AdRewardType = DrawRewardType();
    return m_AdRewardType;
}

void RewardChecker::EnableReward()
{
    m_IsFinishFirstRewardAd = true;
    m_IsRamenCreatePointReward = false;
    m_AdRewardType = AdRewardType::Empty;
}

void RewardChecker::ReadRemoteTimes()
{
    m_FirstRewardWaitMaxTime = m_RemoteConfig.GetInt(RemoteKeys::rewardFirstTimeMax);
    m_FirstRewardWaitMinTime = m_RemoteConfig.GetInt(RemoteKeys::rewardFirstTimeMin);
    m_RewardWaitMaxTime = m_RemoteConfig.GetInt(RemoteKeys::rewardSecondTimeMax);
    m_RewardWaitMinTime = m_RemoteConfig.GetInt(RemoteKeys::rewardSecondTimeMin);
    m_RewardDismissMaxTime = m_RemoteConfig.GetInt(RemoteKeys::rewardDismissTime);
    // Drops the wait that was drawn from the built-in limits, however much of it has passed, and
    // starts the first wait over.
    m_RewardWaitTime = DrawWait(m_FirstRewardWaitMinTime, m_FirstRewardWaitMaxTime);
}

AdRewardType RewardChecker::DrawRewardType()
{
    RandomEntry entry(m_Random);
    entry.Add(static_cast<int>(AdRewardType::RecoverStamina), 50);
    entry.Add(static_cast<int>(AdRewardType::Fever), 50);
    return static_cast<AdRewardType>(entry.Get());
}

void RewardChecker::StartOffer()
{
    m_AdManager.ReserveRewardMovie(true);
    m_TvView.SetEnable(true, true);
    m_OnEnable.Publish();
    // Set after the wait has run out, so the two timers do not run together. A time of 0 would
    // leave the timer at rest and the offer standing.
    m_RewardDismissWaitTime = static_cast<float>(m_RewardDismissMaxTime);
}

void RewardChecker::WithdrawOffer()
{
    m_TvView.SetEnable(false, true);
    InitRewardWaitTime();
    m_AdManager.ReserveRewardMovie(false);
}
}
