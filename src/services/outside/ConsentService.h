#pragma once

#include "services/outside/OutsideService.h"

namespace Kettlemoor
{
struct ConsentRequest
{
    enum class Geography
    {
        Actual,
        EuropeanEconomicArea,
    };

    bool isUnderAgeOfConsent = false;
    // Where the test devices are taken to be.
    Geography debugGeography = Geography::Actual;
    std::vector<std::string> testDevices;
};

// Finds out whether the player must be asked before ads are requested, and asks.
class IConsentService
{
public:
    virtual ~IConsentService() = default;

    virtual std::string status() const = 0;
    virtual bool canRequestAds() const = 0;
    virtual bool isPrivacyOptionsRequired() const = 0;

    virtual Task<ServiceOutcome> Update(ConsentRequest request) = 0;
    // Each ends when its form has been dismissed.
    virtual Task<ServiceOutcome> ShowConsentFormIfRequired() = 0;
    virtual Task<ServiceOutcome> ShowPrivacyOptionsForm() = 0;
};

// Nothing is collected, so there is nothing to consent to.
class LocalConsentService : public IConsentService
{
public:
    std::string status() const override { return "NotRequired"; }
    bool canRequestAds() const override { return true; }
    bool isPrivacyOptionsRequired() const override { return false; }

    Task<ServiceOutcome> Update(ConsentRequest) override { return Agree(); }
    Task<ServiceOutcome> ShowConsentFormIfRequired() override { return Agree(); }
    Task<ServiceOutcome> ShowPrivacyOptionsForm() override { return Agree(); }

private:
    static Task<ServiceOutcome> Agree()
    {
        co_await NextFrame();
        co_return std::nullopt;
    }
};
}
