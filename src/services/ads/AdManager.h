#pragma once

#include "foundation/contracts/Services.h"

namespace Kettlemoor
{
class IAd;
class IAdNetwork;
class IConsentService;

// The game's one way to the ad networks: it settles consent, starts them and has them keep their ads loaded. No ad is
// ever shown; that a rewarded one is loaded only decides whether create points can be refilled.
class AdManager : public IAdManager, public Owner
{
public:
    AdManager(std::vector<IAd*> adList, IAdNetwork& network, IConsentService& consent,
              std::vector<std::string> testDevices, ILogger& logger);

    Observable<>& onInterstitialOpen() { return m_Never; }
    Observable<>& onInterstitialClose() { return m_Never; }
    Observable<>& onRewardOpen() { return m_Never; }
    // A rewarded ad has failed to load.
    Observable<>& onRewardClose() { return m_OnRewardClose; }

    void Tick();

    bool CheckTrackingNotDetermined() const override { return false; }
    Task<> CheckTracking();
    void ShowConsentForm() override { AskForConsent().Forget(); }
    bool CheckFinishConsentForm() const override { return m_CheckFinishConcentForm; }
    bool CheckEnableGdpr() const override;
    void ShowPrivacyOptionsForm() override { OfferPrivacyOptions().Forget(); }

    void InitAd() override;
    bool CheckEnableRewardMovie() const override;
    void ReserveRewardMovie(bool reserve) override;

    // Whatever would put an ad on the screen does nothing.
    void EnableViewBanner(bool /*enable*/) {}
    void ViewBanner() {}
    void HideBanner(bool /*hide*/) {}
    void DestroyBanner() {}
    bool CheckEnableInterstitial() const { return false; }
    void ReserveInterstitial() {}
    void ViewInterstitial() {}
    void ViewRewardMovie(const std::function<void()>& /*earned*/, const std::function<void()>& /*fail*/) {}

private:
    Task<> UpdateConsent(std::vector<std::string> testDevices);
    Task<> AskForConsent();
    Task<> OfferPrivacyOptions();
    void LogConsent();
    void ReloadInterstitial();
    void ReloadReward();

    std::vector<IAd*> m_AdList;
    IAdNetwork& m_Network;
    IConsentService& m_Consent;
    ILogger& m_Logger;
    Observable<> m_Never;
    Subject<> m_OnRewardClose;
    // Seconds since the last reload.
    float m_InterstitialUpdateTime = 0;
    float m_RewardUpdateTime = 0;
    bool m_CheckFinishConcentForm = false;
};
}
