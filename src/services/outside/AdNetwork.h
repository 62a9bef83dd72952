#pragma once

#include "services/outside/OutsideService.h"

#include <memory>

namespace Kettlemoor
{
enum class AdFormat
{
    Interstitial,
    Rewarded,
};

// An ad that the network has delivered. Destroying it gives it back.
class ILoadedAd
{
public:
    virtual ~ILoadedAd() = default;

    virtual bool CanShow() const = 0;
    virtual std::string responseInfo() const = 0;
};

// Loads ads, and has no way to show one. It answers on the main thread.
class IAdNetwork
{
public:
    struct Mediator
    {
        std::string name;
        bool isReady = false;
    };

    struct Tracking
    {
        bool isEnabled = false;
        ServiceOutcome error;
    };

    struct Response
    {
        std::unique_ptr<ILoadedAd> ad;
        ServiceOutcome error;
    };

    virtual ~IAdNetwork() = default;

    virtual Task<std::vector<Mediator>> Start() = 0;
    virtual Task<Response> Load(AdFormat format, std::string unitId) = 0;
    virtual Task<Tracking> RequestAdvertisingIdentifier() = 0;
};

// Delivers blanks. They count as loaded, because the refill of create points is offered only while an ad is.
class LocalAdNetwork : public IAdNetwork
{
public:
    Task<std::vector<Mediator>> Start() override;
    Task<Response> Load(AdFormat format, std::string unitId) override;
    Task<Tracking> RequestAdvertisingIdentifier() override;
};
}
