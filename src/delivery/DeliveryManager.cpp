/*
 * Runs a delivery from the first ring to the cleared order on three clocks that Tick advances: the
 * wait for a call, the timeout of a ringing call and the trip. Ring draws an order and publishes
 * it, StartOrder stores it with the foods sent, and the end of the trip is published to the
 * customer listeners. The stored order then stays pending until EndOrder, so whoever shows or
 * rewards the result has to read it before that call.
 */
#include "delivery/DeliveryManager.h"

#include "delivery/DeliveryUpdateChecker.h"
#include "foundation/data/RandomEntry.h"
#include "framework/modals/ModalStateChanger.h"
#include "framework/services/ITimer.h"

#include <algorithm>
#include <set>

namespace Kettlemoor
{
// The wait clock starts partly run down, so that the first call has its own delay: with a wait of
// 60 seconds and a first wait of 10, it starts at 50000 and needs 10000 more. Its initializer
// reads m_TelephoneWaitMaxTime, which must therefore stay declared before it.
DeliveryManager::DeliveryManager(const MasterData& master, const IStoryTrigger& storyTrigger,
                                 IRecipeManager& recipeManager, const IFoodMasterDataRepository& foodRepository,
                                 const IDeliveryUpdateChecker& updateChecker, const IModalStateChanger& changer,
                                 const ITimer& timer, Random& random)
    : m_StoryTrigger(storyTrigger), m_RecipeManager(recipeManager), m_FoodRepository(foodRepository),
      m_UpdateChecker(updateChecker), m_Changer(changer), m_Timer(timer), m_Random(random),
      m_DeliveryDataList(master.m_DeliveryDataList), m_DeliveryAnswerDataList(master.m_DeliveryAnswerDataList),
      m_TelephoneWaitMaxTime(master.m_Parameter.m_DeliveryTelephoneWaitSecond * 1000),
      m_TelephoneTimeoutMaxTime(master.m_Parameter.m_DeliveryTelephoneTimeoutWaitSecond * 1000),
      m_DeliveryResultWaitMaxTime(master.m_Parameter.m_DeliveryCustomerEnterWaitSecond * 1000),
      m_TelephoneWaitTime(m_TelephoneWaitMaxTime - master.m_Parameter.m_DeliveryFirstTelephoneWaitSecond * 1000)
{
    // GetOrder relies on this order to meet each customer's earliest open order first.
    std::ranges::sort(m_DeliveryDataList, {}, &DeliveryData::m_Id);
}

void DeliveryManager::Tick()
{
    if (!m_UpdateChecker.CheckCanUpdate())
        return;
    const float milliseconds = m_Timer.deltaTimeMillisecond();
    UpdateTelephoneWait(milliseconds);
    UpdateTimeout(milliseconds);
    UpdateReturnWait(milliseconds);
}

const DeliveryData* DeliveryManager::GetOrder()
{
    RandomEntry entry(m_Random);
    std::set<int> customers;
    for (const DeliveryData& order : m_DeliveryDataList)
    {
        // The id test comes first so that cleared orders do not use up the customer's single
        // entry. With orders 3, 7 and 9 and 3 cleared last, 3 is passed over, 7 is entered and 9
        // is turned away by the set. RecordOf may add a record here, so even a draw can change the
        // save data.
        if (order.m_Id > RecordOf(order.m_CustomerId).m_LastClearId && customers.insert(order.m_CustomerId).second)
            entry.Add(order.m_Id, order.m_Weight);
    }
    return FindById(m_DeliveryDataList, entry.Get());
}

void DeliveryManager::StartOrder(const DeliveryData& deliveryData, std::vector<int> foodIdList)
{
    m_SaveData.m_ResultData = {deliveryData, std::move(foodIdList)};
    m_SaveData.m_WaitTimeMillisecond = m_DeliveryResultWaitMaxTime;
    // Stops the ring timeout, which would otherwise hang up during the trip.
    m_IsCalling = false;
    m_OnDeliveryStaff.Publish(true);
}

// Gives the trip clock its full time again. A ringing call is hung up, which tells the telephone's
// listeners, unless the phone itself led here; then only the flag is lowered.
void DeliveryManager::OpenRequestRamenReceip(bool isPhone)
{
    m_SaveData.m_WaitTimeMillisecond = m_DeliveryResultWaitMaxTime;
    if (m_IsCalling && !isPhone)
        HangUp();
    m_IsCalling = false;
}

void DeliveryManager::EndOrder()
{
    // Has to run before the result data is cleared, since it judges that data. A wrong answer
    // leaves the customer's record alone, so the same order can be drawn again.
    if (CheckSaveDataAnswer())
    {
        const DeliveryData& order = *m_SaveData.m_ResultData.m_DeliveryData;
        RecordOf(order.m_CustomerId).m_LastClearId = order.m_Id;
    }
    m_SaveData.m_ResultData = {};
    m_IsStaffBack = false;
    m_OnDeliveryStaff.Publish(false);
}

std::vector<FoodType> DeliveryManager::GetAnswerFoodTypeList(int deliveryId) const
{
    std::vector<FoodType> types;
    for (const int foodId : SlotsOf(deliveryId).Representatives())
    {
        // A food that the repository does not know is left out, so the list can be shorter than
        // the number of slots.
        if (const FoodMasterData* food = m_FoodRepository.Get(foodId))
            types.push_back(food->m_FoodType);
    }
    return types;
}

// Looks only at the first food of each slot; the alternatives do not count.
bool DeliveryManager::CheckEnableSuccess(int deliveryId) const
{
    return std::ranges::all_of(SlotsOf(deliveryId).Representatives(),
                               [this](int foodId) { return m_RecipeManager.CheckEnableCook(foodId); });
}

bool DeliveryManager::CheckAnswer(const DeliveryData& deliveryData, const std::vector<int>& foodIdList) const
{
    return SlotsOf(deliveryData.m_Id).Pays(foodIdList);
}

bool DeliveryManager::CheckAnswerSingleFood(const DeliveryData& deliveryData, int foodId) const
{
    return SlotsOf(deliveryData.m_Id).Accepts(foodId);
}

bool DeliveryManager::CheckSaveDataAnswer() const
{
    const auto& [order, foodIdList] = m_SaveData.m_ResultData;
    // IsPending guards the dereference of the order, so this is false when nothing is under way.
    return IsPending() && CheckAnswer(*order, foodIdList);
}

DeliveryResultViewData DeliveryManager::CreateResultView() const
{
    const auto& [order, foodIdList] = m_SaveData.m_ResultData;
    // An order must be stored: value() throws without one, before the dereference below is
    // reached.
    const AnswerSlots slots = SlotsOf(order.value().m_Id);
    return {*order, foodIdList, slots.Grade(foodIdList), slots.Count()};
}

// Skips the wait but not the conditions, so nothing happens during a call or a trip or while
// orders are disabled.
void DeliveryManager::ActiveDebug()
{
    if (CanRing())
        Ring();
}

void DeliveryManager::UpdateTelephoneWait(float milliseconds)
{
    // The clock stops while no call may come and later goes on from where it was.
    if (!CanRing())
        return;
    m_TelephoneWaitTime += milliseconds;
    if (m_TelephoneWaitTime > m_TelephoneWaitMaxTime)
        Ring();
}

void DeliveryManager::UpdateTimeout(float milliseconds)
{
    if (!m_IsCalling)
        return;
    m_TelephoneCallTimeoutTime += milliseconds;
    if (m_TelephoneCallTimeoutTime > m_TelephoneTimeoutMaxTime)
        HangUp();
}

void DeliveryManager::UpdateReturnWait(float milliseconds)
{
    // The trip also pauses while a dialog is open or reserved. The order is still pending after
    // the staff are back, so m_IsStaffBack is what keeps the arrival from being published on every
    // tick.
    if (!IsPending() || m_IsStaffBack || m_Changer.HasActive() || m_Changer.HasReserve())
        return;
    m_SaveData.m_WaitTimeMillisecond -= milliseconds;
    // At exactly zero the trip is not over yet; after ResultDebug it ends with the next update
    // that takes off any time.
    if (m_SaveData.m_WaitTimeMillisecond >= 0)
        return;
    m_IsStaffBack = true;
    m_OnCustomerEnter.Publish(m_SaveData.m_ResultData);
}

void DeliveryManager::Ring()
{
    // Reset before the draw, so that with no order left the next attempt comes after a full wait
    // and not on the next tick.
    m_TelephoneWaitTime = 0;
    const DeliveryData* const order = GetOrder();
    if (!order)
        return;
    m_OnTelephone.Publish(DeliveryViewData{.m_DeliveryData = *order,
                                           .m_EnableCookCount = GetOrderCount(*order),
                                           .m_AnswerFoodTypeList = GetAnswerFoodTypeList(order->m_Id),
                                           .m_RewardRecipeId = m_StoryTrigger.GetRewardRecipeId(order->m_TalkId),
                                           .m_EnableSuccess = CheckEnableSuccess(order->m_Id),
                                           .m_RequestRamenId = order->m_RequestRamenId});
    m_IsCalling = true;
    m_TelephoneCallTimeoutTime = 0;
}

void DeliveryManager::HangUp()
{
    m_IsCalling = false;
    m_OnTelephone.Publish(std::nullopt);
}

AnswerSlots DeliveryManager::SlotsOf(int deliveryId) const
{
    if (const DeliveryAnswerData* answer = FindById(m_DeliveryAnswerDataList, deliveryId))
        return AnswerSlots(*answer);
    throw std::invalid_argument("delivery " + std::to_string(deliveryId) + " has no answer");
}

DeliveryCustomerSaveData& DeliveryManager::RecordOf(int customerId)
{
    auto& records = m_SaveData.m_CustomerDataList;
    const auto key = &DeliveryCustomerSaveData::m_CustomerId;
    if (const auto found = std::ranges::find(records, customerId, key); found != records.end())
        return *found;
    // Adding and sorting both move records, so the new one has to be looked up again. For the same
    // reason, a returned reference should not be kept across another call that may add a record.
    records.push_back({.m_CustomerId = customerId});
    std::ranges::sort(records, {}, key);
    return *std::ranges::find(records, customerId, key);
}
}
