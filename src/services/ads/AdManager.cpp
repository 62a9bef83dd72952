/*
 * Passes each request on to the ads in its list and decides when they start and reload. The
 * constructor subscribes to their failures and begins the consent update, which calls InitAd only
 * if it succeeds and ads may be requested. After that, Tick and the failure handlers both lead to
 * the reload methods, which also restart the timer of their format.
 */
#include "services/ads/AdManager.h"

#include "framework/services/ILogger.h"
#include "services/ads/NetworkAd.h"
#include "services/outside/ConsentService.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
constexpr float s_InterstitialUpdateMaxTime = 60;
constexpr float s_RewardUpdateMaxTime = 60;
}

AdManager::AdManager(std::vector<IAd*> adList, IAdNetwork& network, IConsentService& consent,
                     std::vector<std::string> testDevices, ILogger& logger)
    : m_AdList(std::move(adList)), m_Network(network), m_Consent(consent), m_Logger(logger)
{
    // The handlers are in place before the consent update begins, because that can lead to InitAd
    // and so to the first loads, which may fail.
    for (IAd* ad : m_AdList)
    {
        // One ad's failure asks the whole list to reload. Those still holding a good ad leave it
        // alone.
        ad->onInterstitialFailed().Subscribe(*this, [this] {
            m_Logger.Log("OnInterstitialFailed");
            ReloadInterstitial();
        });
        ad->onRewardFailed().Subscribe(*this, [this] {
            m_OnRewardClose.Publish();
            ReloadReward();
        });
    }
    UpdateConsent(std::move(testDevices)).Forget();
}

void AdManager::Tick()
{
    m_InterstitialUpdateTime += DeltaTime();
    // The time counts from the last reload, whatever caused it. If a failure reloads at 40
    // seconds, the timer goes back to 0 and the next timed reload comes just after 100, not 60.
    if (m_InterstitialUpdateTime > s_InterstitialUpdateMaxTime)
        ReloadInterstitial();
    m_RewardUpdateTime += DeltaTime();
    if (m_RewardUpdateTime > s_RewardUpdateMaxTime)
        ReloadReward();
}

Task<> AdManager::CheckTracking()
{
    co_await NextFrame();
    const auto [isEnabled, error] = co_await m_Network.RequestAdvertisingIdentifier();
    m_Logger.Log("Tracking enabled : {}, error : {}", isEnabled, error ? error->message : "none");
}

bool AdManager::CheckEnableGdpr() const
{
    return m_Consent.isPrivacyOptionsRequired();
}

void AdManager::InitAd()
{
    for (IAd* ad : m_AdList)
        ad->Init();
}

bool AdManager::CheckEnableRewardMovie() const
{
    // One network with a rewarded ad available is enough. An empty list gives false.
    return std::ranges::any_of(m_AdList, &IAd::isRewardMovieEnable);
}

void AdManager::ReserveRewardMovie(bool reserve)
{
    for (IAd* ad : m_AdList)
        ad->ReserveRewardMovie(reserve);
}

Task<> AdManager::UpdateConsent(std::vector<std::string> testDevices)
{
    const ServiceOutcome error =
        co_await m_Consent.Update({.isUnderAgeOfConsent = false,
                                   .debugGeography = ConsentRequest::Geography::EuropeanEconomicArea,
                                   .testDevices = std::move(testDevices)});
    // After an error InitAd is not called from here, so the ads stay unstarted until somebody else
    // calls it.
    if (error)
        co_return m_Logger.Log("ConsentError : {}, Message: {}, errorCode: {}", "the update failed", error->message,
                               error->code);
    LogConsent();
    if (m_Consent.canRequestAds())
        InitAd();
}

Task<> AdManager::AskForConsent()
{
    const ServiceOutcome error = co_await m_Consent.ShowConsentFormIfRequired();
    // Set before the error is looked at, so a form that failed also counts as finished and nobody
    // polling CheckFinishConsentForm waits forever on it.
    m_CheckFinishConcentForm = true;
    if (error)
        m_Logger.Log("FormError : {}", error->message);
    else
        LogConsent();
}

Task<> AdManager::OfferPrivacyOptions()
{
    if (const ServiceOutcome error = co_await m_Consent.ShowPrivacyOptionsForm())
        m_Logger.Log("Error showing privacy options form with error: {}", error->message);
}

void AdManager::LogConsent()
{
    m_Logger.Log("ConsentStatus : {}", m_Consent.status());
    m_Logger.Log("CanRequestAds : {}", m_Consent.canRequestAds());
}

void AdManager::ReloadInterstitial()
{
    for (IAd* ad : m_AdList)
        ad->ReloadInterstitial();
    m_InterstitialUpdateTime = 0;
}

void AdManager::ReloadReward()
{
    for (IAd* ad : m_AdList)
        ad->ReloadReward();
    m_RewardUpdateTime = 0;
}
}
