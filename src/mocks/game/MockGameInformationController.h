/*
 * Takes the notices the game raises and drops them: nothing is shown, queued or recorded. Code
 * that announces new levels, stories or recipes can run against it, but a test cannot learn from
 * here whether it did.
 */
#pragma once

#include "foundation/contracts/Game.h"

namespace Kettlemoor
{
// Shows no notice.
class MockGameInformationController : public IGameInformationController
{
public:
    void ShopLevelUp() override {}
    void PlayTv() override {}
    void PlayNewFacility(const std::string&) override {}
    void PlayDelivery() override {}
    void PlayNewCustomer(int) override {}
    void PlayNewStory(const StoryTriggerData&) override {}
    void PlayFoodLevelUp(int) override {}
    void PlayNewRecipe(const std::vector<int>&) override {}
    void PlayOverStock() override {}
    void PlayStaminaRecover(const std::string&) override {}
    void PlayRequestRamenReceip(const RequestRamenData&) override {}
    void PlayRamenHintPoint(const std::string&) override {}
};
}
