/*
 * Answers each ad request a frame later without any network: no mediators, a default tracking
 * result, and a blank ad that says it can be shown.
 */
#include "services/outside/AdNetwork.h"

namespace Kettlemoor
{
namespace
{
class BlankAd : public ILoadedAd
{
public:
    bool CanShow() const override { return true; }
    std::string responseInfo() const override { return "blank"; }
};
}

Task<std::vector<IAdNetwork::Mediator>> LocalAdNetwork::Start()
{
    co_await NextFrame();
    co_return std::vector<Mediator>();
}

Task<IAdNetwork::Response> LocalAdNetwork::Load(AdFormat, std::string)
{
    co_await NextFrame();
    // NetworkAd takes an ad without an error as success.
    co_return Response{std::make_unique<BlankAd>(), std::nullopt};
}

Task<IAdNetwork::Tracking> LocalAdNetwork::RequestAdvertisingIdentifier()
{
    co_await NextFrame();
    co_return Tracking();
}
}
