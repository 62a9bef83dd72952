/*
 * Passes each notice on to a manager object that is created from a template on first use. The
 * public methods look up what the notice needs, start HandOn and return at once, so a notice may
 * appear some time after its request. HandOn waits for Init and then calls the chosen method of
 * the manager. Init may be entered many times while the template loads, but only the first entry
 * creates anything.
 */
#include "game/notices/GameInformationController.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/data/FindById.h"
#include "framework/views/TemplateLoader.h"
#include "game/notices/GameInformationObjectManager.h"

namespace Kettlemoor
{
namespace
{
using Manager = GameInformationObjectManager;

// They have been coming for years, so their first visit is no news.
bool IsOldFriend(int customerId)
{
    return customerId == 1 || customerId == 2;
}
}

GameInformationController::GameInformationController(ITemplateLoader& templateLoader,
                                                     const IFoodMasterDataRepository& foodRepository,
                                                     const std::vector<CustomerMasterData>& customerList,
                                                     IFeverChecker& feverChecker)
    : m_TemplateLoader(templateLoader), m_FoodMasterDataRepository(foodRepository),
      m_CustomerMasterDataList(customerList), m_FeverChecker(feverChecker)
{
}

Task<> GameInformationController::Init()
{
    if (m_GameInformationObjectManager)
        co_return;
    // The exchange sets the flag and returns its old value, so the first caller goes on to create
    // the manager and later ones wait for it.
    if (std::exchange(m_IsCreating, true))
        co_return co_await WaitUntil([this] { return !m_IsCreating; });

    Node* const root = co_await m_TemplateLoader.Instantiate("GameInformationObjectManager", SceneAnchorIndex::Empty);
    m_GameInformationObjectManager = root->Add<Manager>(m_FeverChecker);
    // Cleared only after the manager is stored, because those waiting use it as soon as they
    // resume.
    m_IsCreating = false;
}

// Arguments are taken by value: the coroutine may be suspended while the template loads, and by
// then the caller's own objects may be gone. They are used once, so they can be moved on.
template <class Operation, class... Args>
Task<> GameInformationController::HandOn(Operation operation, Args... args)
{
    co_await Init();
    std::invoke(operation, *m_GameInformationObjectManager, std::move(args)...);
}

void GameInformationController::ShopLevelUp()
{
    HandOn(&Manager::SetShopLevelUp).Forget();
}

void GameInformationController::PlayTv()
{
    HandOn(&Manager::SetTv).Forget();
}

void GameInformationController::PlayNewFacility(const std::string& localizeEntry)
{
    HandOn(&Manager::SetNewFacility, localizeEntry).Forget();
}

void GameInformationController::PlayDelivery()
{
    HandOn(&Manager::SetDelivery).Forget();
}

void GameInformationController::PlayNewCustomer(int customerId)
{
    const CustomerMasterData* const customer = FindById(m_CustomerMasterDataList, customerId);
    // An unknown id gives no notice, and neither does an old friend.
    if (customer && !IsOldFriend(customerId))
        HandOn(&Manager::SetNewCustomer, *customer).Forget();
}

void GameInformationController::PlayNewStory(const StoryTriggerData& storyTriggerData)
{
    HandOn(&Manager::SetNewCustomerStory, storyTriggerData).Forget();
}

void GameInformationController::PlayFoodLevelUp(int foodId)
{
    // A dish that is not in the master data is passed over silently.
    if (const FoodMasterData* const food = m_FoodMasterDataRepository.Get(foodId))
        HandOn(&Manager::SetFoodLevelUp, *food).Forget();
}

void GameInformationController::PlayNewRecipe(const std::vector<int>& foodIdList)
{
    // The dishes are looked up now, not when the manager is ready.
    HandOn(&Manager::SetNewRecipe, m_FoodMasterDataRepository.Get(foodIdList)).Forget();
}

void GameInformationController::PlayOverStock()
{
    HandOn(&Manager::SetOverStock).Forget();
}

void GameInformationController::PlayStaminaRecover(const std::string& localizeEntry)
{
    HandOn(&Manager::SetStaminaRecover, localizeEntry).Forget();
}

void GameInformationController::PlayRequestRamenReceip(const RequestRamenData& requestRamenData)
{
    HandOn(&Manager::SetRequestRamenReceip, requestRamenData).Forget();
}

void GameInformationController::PlayRamenHintPoint(const std::string& localizeText)
{
    HandOn(&Manager::SetRamenHintPoint, localizeText).Forget();
}
}
