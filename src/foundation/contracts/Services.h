#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/Enums.h"

#include <string>

// What the television's rewards and the outside services offer the rest of the game.
namespace Kettlemoor
{
class IRewardChecker
{
public:
    virtual ~IRewardChecker() = default;

    // The television has lit up.
    virtual Observable<>& onEnable() = 0;
    virtual bool isFinishFirstRewardAd() const = 0;
    virtual void SetIsFinishFirstRewardAd(bool isFinished) = 0;
    // While this is set, the reward dialog offers create points.
    virtual bool isRamenCreatePointReward() const = 0;
    virtual void SetIsRamenCreatePointReward(bool isCreatePoint) = 0;

    // Ends any offer, and begins the wait for the next.
    virtual void InitRewardWaitTime() = 0;
    // The same throughout an offer. A save's first is stamina, and asking uses that up.
    virtual AdRewardType GetAdRewardType() = 0;
    // A reward has been granted, or a refill declined.
    virtual void EnableReward() = 0;
};

class IRemoteConfig
{
public:
    virtual ~IRemoteConfig() = default;

    // Whether the fetched values are in force.
    virtual ReadOnlyReactiveProperty<bool>& onInitEnd() = 0;

    virtual Task<> Init() = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;
};

class IAdManager
{
public:
    virtual ~IAdManager() = default;

    virtual bool CheckTrackingNotDetermined() const = 0;
    virtual void ShowConsentForm() = 0;
    virtual bool CheckFinishConsentForm() const = 0;
    // Whether the settings must offer the privacy options.
    virtual bool CheckEnableGdpr() const = 0;
    virtual void ShowPrivacyOptionsForm() = 0;
    virtual void InitAd() = 0;
    virtual bool CheckEnableRewardMovie() const = 0;
    // Keeps the loaded rewarded ad from being replaced.
    virtual void ReserveRewardMovie(bool reserve) = 0;
};

class IAnalyticsManager
{
public:
    virtual ~IAnalyticsManager() = default;

    virtual Task<> Init() = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

class IPushMessaging
{
public:
    virtual ~IPushMessaging() = default;

    virtual Task<> Init() = 0;
};

// The reminder that the shop has filled up.
class ILocalPushNotification
{
public:
    virtual ~ILocalPushNotification() = default;

    virtual Task<> RequestPermission() = 0;
    virtual void RegisterChannel(const std::string& channelId, const std::string& title,
                                 const std::string& description) = 0;
    virtual void AllClear() = 0;
    // So many seconds from now.
    virtual void AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                             const std::string& channelId) = 0;
};

// The pauses in play at which an advertisement could be shown. None is.
class IInterstitialChecker
{
public:
    virtual ~IInterstitialChecker() = default;

    virtual void Check() = 0;
    virtual void CheckStory() = 0;
};
}
