/*
 * Offers the notices as plain calls that need no waiting, and hides that their manager is created
 * asynchronously. Requests made before it exists wait inside HandOn, so callers need not call Init
 * first.
 */
#pragma once

#include "engine/scene/Node.h"
#include "foundation/contracts/Game.h"
#include "foundation/data/CustomerData.h"

namespace Kettlemoor
{
class GameInformationObjectManager;
class IFeverChecker;
class IFoodMasterDataRepository;

// Takes everybody's requests for notices and hands them to the notice manager, which the first request makes.
class GameInformationController : public IGameInformationController, public Owner
{
public:
    GameInformationController(ITemplateLoader& templateLoader, const IFoodMasterDataRepository& foodRepository,
                              const std::vector<CustomerMasterData>& customerList, IFeverChecker& feverChecker);

    // Completes when the manager exists.
    Task<> Init();

    void ShopLevelUp() override;
    void PlayTv() override;
    void PlayNewFacility(const std::string& localizeEntry) override;
    void PlayDelivery() override;
    void PlayNewCustomer(int customerId) override;
    void PlayNewStory(const StoryTriggerData& storyTriggerData) override;
    void PlayFoodLevelUp(int foodId) override;
    void PlayNewRecipe(const std::vector<int>& foodIdList) override;
    void PlayOverStock() override;
    void PlayStaminaRecover(const std::string& localizeEntry) override;
    void PlayRequestRamenReceip(const RequestRamenData& requestRamenData) override;
    void PlayRamenHintPoint(const std::string& localizeText) override;

private:
    // Operation is a pointer to a member function of the manager, and args are what it takes.
    template <class Operation, class... Args>
    Task<> HandOn(Operation operation, Args... args);

    ITemplateLoader& m_TemplateLoader;
    const IFoodMasterDataRepository& m_FoodMasterDataRepository;
    // Held by reference, like the services, so the list must outlive the controller.
    const std::vector<CustomerMasterData>& m_CustomerMasterDataList;
    IFeverChecker& m_FeverChecker;
    // Empty until Init has finished creating the manager.
    Handle<GameInformationObjectManager> m_GameInformationObjectManager;
    // True only while the template is loading; it keeps a second request from creating another
    // manager.
    bool m_IsCreating = false;
};
}
