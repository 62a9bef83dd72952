#pragma once

#include "foundation/data/Settings.h"
#include "services/outside/AdNetwork.h"

namespace Kettlemoor
{
// One ad network, as the AdManager sees it.
class IAd
{
public:
    virtual ~IAd() = default;

    // A load has failed.
    virtual Observable<>& onInterstitialFailed() = 0;
    virtual Observable<>& onRewardFailed() = 0;
    virtual bool isRewardMovieEnable() const = 0;

    // Only the first call does anything.
    virtual void Init() = 0;
    // Each leaves an ad that is still good alone.
    virtual void ReloadInterstitial() = 0;
    virtual void ReloadReward() = 0;
    // A reserved ad is not replaced. Only one that is available can be reserved.
    virtual void ReserveRewardMovie(bool reserve) = 0;
};

// Keeps one ad of each format loaded and fresh, for as long as the process lasts.
class NetworkAd : public IAd, public Owner
{
public:
    NetworkAd(IAdNetwork& network, const Settings::ServiceIds& ids, const IClock& clock, ILogger& logger);

    Observable<>& onInterstitialFailed() override { return m_Interstitial.onFailed; }
    Observable<>& onRewardFailed() override { return m_Reward.onFailed; }
    bool isRewardMovieEnable() const override { return IsAvailable(m_Reward); }

    void Init() override;
    void ReloadInterstitial() override;
    void ReloadReward() override;
    void ReserveRewardMovie(bool reserve) override { m_ReserveReward = reserve && isRewardMovieEnable(); }

private:
    struct Holder
    {
        AdFormat format;
        std::string unitId;
        std::unique_ptr<ILoadedAd> ad{};
        DateTime loadedTime{};
        Subject<> onFailed{};
    };

    bool IsAvailable(const Holder& holder) const;
    Task<> StartNetwork();
    Task<> LoadInterstitial();
    Task<> LoadReward();
    Task<ServiceOutcome> Replace(Holder* holder);
    Task<> Reload(const Holder* holder, Task<> (NetworkAd::*load)());

    IAdNetwork& m_Network;
    const IClock& m_Clock;
    ILogger& m_Logger;
    Holder m_Interstitial;
    Holder m_Reward;
    bool m_IsInitialized = false;
    bool m_ReserveReward = false;
};
}
