/*
 * Keeps an interstitial and a rewarded ad, each in a Holder with its unit, load time and failure
 * signal. Init starts the network and then loads both. Later reloads pass through Reload, which
 * skips an ad that is still good, waits, and calls the load method it was given. Both load methods
 * rely on Replace and publish onFailed when it returns an error.
 */
#include "services/ads/NetworkAd.h"

#include "framework/services/ILogger.h"

#include <utility>

namespace Kettlemoor
{
namespace
{
constexpr TimeSpan s_ShelfLife = TimeSpan::FromMinutes(60);
constexpr float s_ReloadWaitSeconds = 5;
}

NetworkAd::NetworkAd(IAdNetwork& network, const Settings::ServiceIds& ids, const IClock& clock, ILogger& logger)
    : m_Network(network), m_Clock(clock), m_Logger(logger),
      m_Interstitial{AdFormat::Interstitial, ids.interstitialAdId}, m_Reward{AdFormat::Rewarded, ids.rewardAdId}
{
}

void NetworkAd::Init()
{
    // The flag is set before the start has finished, so a second Init during the wait does
    // nothing.
    if (!std::exchange(m_IsInitialized, true))
        StartNetwork().Forget();
}

void NetworkAd::ReloadInterstitial()
{
    Reload(&m_Interstitial, &NetworkAd::LoadInterstitial).Forget();
}

void NetworkAd::ReloadReward()
{
    Reload(&m_Reward, &NetworkAd::LoadReward).Forget();
}

bool NetworkAd::IsAvailable(const Holder& holder) const
{
    // The pointer is tested first, as a holder is empty before its first load and after a failed
    // one. An ad aged 59 minutes passes, one of exactly 60 does not.
    return holder.ad && holder.ad->CanShow() && m_Clock.Now() - holder.loadedTime < s_ShelfLife;
}

Task<> NetworkAd::StartNetwork()
{
    m_Logger.Log("Ad network: starting");
    const auto mediators = co_await m_Network.Start();
    m_Logger.Log("Ad network: started, with {} adapters", mediators.size());
    for (const auto& [name, isReady] : mediators)
    {
        if (isReady)
            m_Logger.Log("Adapter:  {}  is initialized.", name);
        else
            m_Logger.Log("Adapter  {}  not ready.", name);
    }
    co_await WhenAll(LoadInterstitial(), LoadReward());
}

Task<> NetworkAd::LoadInterstitial()
{
    m_Logger.Log("Init Interstitial");
    if (const ServiceOutcome error = co_await Replace(&m_Interstitial))
    {
        m_Logger.Log("interstitial ad failed to load an ad with error : {}", error->message);
        m_Interstitial.onFailed.Publish();
    }
    else
        m_Logger.Log("Interstitial ad loaded with response : {}", m_Interstitial.ad->responseInfo());
}

Task<> NetworkAd::LoadReward()
{
    // Tested here, after the wait in Reload, so a reservation made during that wait still protects
    // the ad.
    if (m_ReserveReward)
        co_return;
    if (const ServiceOutcome error = co_await Replace(&m_Reward))
    {
        m_Logger.Log("Rewarded ad faild to load an ad with error {}", error->message);
        m_Reward.onFailed.Publish();
    }
    else
        m_Logger.Log("Rewarded ad loaded with response : {}", m_Reward.ad->responseInfo());
}

Task<ServiceOutcome> NetworkAd::Replace(Holder* holder)
{
    // The old ad goes before the new one is requested, so the holder is empty during the load and
    // stays so if it fails.
    holder->ad.reset();
    auto [ad, error] = co_await m_Network.Load(holder->format, holder->unitId);
    // An answer without an ad counts as a failure too. The callers depend on this: they
    // dereference the ad whenever no error comes back.
    if (error || !ad)
        co_return error.value_or(ServiceError{.message = "no ad"});
    holder->ad = std::move(ad);
    holder->loadedTime = m_Clock.Now();
    co_return std::nullopt;
}

Task<> NetworkAd::Reload(const Holder* holder, Task<> (NetworkAd::*load)())
{
    if (IsAvailable(*holder))
        co_return;
    // A failed load makes AdManager ask for a reload at once. Without this pause, repeated
    // failures would follow each other without a break.
    co_await Delay(s_ReloadWaitSeconds);
    // Until Init has been called, the timed reloads of AdManager end here without loading.
    if (m_IsInitialized)
        co_await (this->*load)();
}
}
