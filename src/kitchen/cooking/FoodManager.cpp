/*
 * Joins orders, stove, stock and recipe page through the subscriptions made in the constructor. An
 * order reaches the cooker only if CheckAddEnable passes, and a finished batch is stocked, counted
 * and then published. The same check decides whether a click on a stock slot opens the recipe page
 * or plays a notice.
 */
#include "kitchen/cooking/FoodManager.h"

#include "foundation/contracts/Game.h"
#include "foundation/contracts/Ramen.h"
#include "foundation/contracts/Services.h"
#include "framework/modals/ModalStateChanger.h"
#include "framework/services/ILogger.h"
#include "kitchen/recipes/RecipeManager.h"

#include <algorithm>
#include <set>

namespace Kettlemoor
{
FoodManager::FoodManager(const Collaborators& collaborators, IModalStateChanger& changer, ILogger& logger)
    : m_With(collaborators), m_Changer(changer), m_Logger(logger)
{
    m_With.eventHandler.onCook().Subscribe(*this, [this](const auto& food) { Cook(food); });
    m_With.eventHandler.onRemove().Subscribe(*this, [this](const auto& food) { m_With.stocker.Remove(food); });
    m_With.cooker.onCook().Subscribe(*this, [this](const auto& food) { OnCookEnd(food); });
    m_With.stocker.onClick().Subscribe(*this, [this](const auto& stock) { OnStockClick(stock); });
    m_With.createRamenManager.onOpenRecipeDetail().Subscribe(*this,
                                                             [this](const auto& food) { OpenRecipeDetail(food); });
}

bool FoodManager::CheckAddEnable(const FoodMasterData& foodMasterData) const
{
    if (!CheckEnableArea(foodMasterData))
    {
        m_Logger.Log("CheckEnableArea Failed");
        return false;
    }
    // Queued portions are not in stock yet, so they count as well: with 6 in the queue, a batch of
    // 3 asks for room for 9.
    const int portions = m_With.cooker.GetReserveCookCount(foodMasterData) + foodMasterData.m_CookCount;
    if (!m_With.stocker.CheckAddEnable(foodMasterData.m_Id, portions))
    {
        m_Logger.Log("FoodStocker CheckAddEnable Failed");
        return false;
    }
    return true;
}

// Every food in the queue must find a slot when it is done.
bool FoodManager::CheckEnableArea(const FoodMasterData& food) const
{
    const auto isStocked = [this](int foodId) {
        return std::ranges::count(m_With.stocker.stockList(), foodId, &FoodStock::m_FoodId) > 0;
    };
    // A set, because several batches of one food will share a slot.
    std::set<int> awaitingSlot;
    for (const FoodMasterData& batch : m_With.cooker.GetReserveCookList())
        if (!isStocked(batch.m_Id))
            awaitingSlot.insert(batch.m_Id);

    // A food that is stocked or queued needs no further slot. With 4 slots, 2 used and 1 awaited,
    // a new food still fits, but not a second one.
    return isStocked(food.m_Id) || awaitingSlot.contains(food.m_Id) ||
           m_With.stocker.GetUsedAreaCount() + std::ssize(awaitingSlot) < m_With.stocker.areaSize();
}

void FoodManager::Cook(const FoodMasterData& food)
{
    if (CheckAddEnable(food))
        m_With.cooker.Cook(food);
    else
        m_Logger.Log("Food ID : {} はこれ以上調理できません", food.m_Id);
}

void FoodManager::OnCookEnd(const FoodMasterData& food)
{
    // Stocked before the publishing, so that subscribers find the portions there.
    m_With.stocker.Add(food);
    m_With.recipeManager.AddCookCount(food.m_Id);
    m_OnCookEnd.Publish(food);
}

void FoodManager::OnStockClick(const FoodStock& stock)
{
    if (CheckAddEnable(stock.m_FoodData))
        OpenRecipeDetail(stock.m_FoodData);
    else
        m_With.information.PlayOverStock();
}

void FoodManager::OpenRecipeDetail(const FoodMasterData& food)
{
    // Checked first, so that a refused opening leaves the repository's food as it was.
    if (m_Changer.HasReserve())
        return;
    m_With.detailRepository.Set(food, CheckAddEnable(food));
    // Drops what an earlier opening left behind, or one closing would run the check twice.
    m_RecipeDetailDisposable.StopActivities();
    m_With.recipeDetail.onClose().Subscribe(m_RecipeDetailDisposable, [this] {
        m_With.interstitialChecker.Check();
        // Ends the subscription after one closing, so that a page opened from elsewhere does not
        // set off the check.
        m_RecipeDetailDisposable.StopActivities();
    });
    m_Changer.Change(ModalIndex::RecipeDetail);
}
}
