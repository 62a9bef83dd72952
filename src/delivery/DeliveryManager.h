#pragma once

#include "delivery/AnswerSlots.h"
#include "foundation/contracts/Delivery.h"
#include "foundation/data/MasterData.h"

namespace Kettlemoor
{
class IDeliveryUpdateChecker;
class IFoodMasterDataRepository;
class IRecipeManager;
class IStoryTrigger;

// Rings the telephone with an order now and then, and times the trip once dishes have been sent. Each customer's
// orders come one after another, the next only when the last was answered correctly. Time away does not count.
class DeliveryManager : public IDeliveryManager, public IDeliveryChecker
{
public:
    DeliveryManager(const MasterData& master, const IStoryTrigger& storyTrigger, IRecipeManager& recipeManager,
                    const IFoodMasterDataRepository& foodRepository, const IDeliveryUpdateChecker& updateChecker,
                    const IModalStateChanger& changer, const ITimer& timer, Random& random);

    Observable<std::optional<DeliveryViewData>>& onTelephone() override { return m_OnTelephone; }
    Observable<DeliveryResultData>& onCustomerEnter() override { return m_OnCustomerEnter; }
    Observable<bool>& onDeliveryStaff() override { return m_OnDeliveryStaff; }

    const DeliverySaveData& saveData() const override { return m_SaveData; }
    void SetSaveData(DeliverySaveData saveData) override { m_SaveData = std::move(saveData); }
    // False while the order sheet or the result is open.
    bool isCalling() const { return m_IsCalling; }
    bool enableOrder() const { return m_EnableOrder; }
    void SetEnableOrder(bool enable) { m_EnableOrder = enable; }

    void Tick();

    // Draws one of the customers' next orders. Null when all have been delivered.
    const DeliveryData* GetOrder();
    void StartOrder(const DeliveryData& deliveryData, std::vector<int> foodIdList);
    void CancelOrder() { m_IsCalling = false; }
    void OpenRequestRamenReceip(bool isPhone) override;
    void EndOrder();

    int GetOrderCount(const DeliveryData& deliveryData) const { return SlotsOf(deliveryData.m_Id).Count(); }
    std::vector<FoodType> GetAnswerFoodTypeList(int deliveryId) const;
    bool CheckEnableSuccess(int deliveryId) const;
    bool CheckAnswer(const DeliveryData& deliveryData, const std::vector<int>& foodIdList) const;
    bool CheckAnswerSingleFood(const DeliveryData& deliveryData, int foodId) const;
    // These two judge the delivery that is under way.
    bool CheckSaveDataAnswer() const;
    DeliveryResultViewData CreateResultView() const;

    void ActiveDebug();
    void ResultDebug() { m_SaveData.m_WaitTimeMillisecond = 0; }

private:
    bool IsPending() const { return m_SaveData.m_ResultData.IsPending(); }
    bool CanRing() const { return !m_IsCalling && !IsPending() && m_EnableOrder; }
    void UpdateTelephoneWait(float milliseconds);
    void UpdateTimeout(float milliseconds);
    void UpdateReturnWait(float milliseconds);
    void Ring();
    void HangUp();

    AnswerSlots SlotsOf(int deliveryId) const;
    DeliveryCustomerSaveData& RecordOf(int customerId);

    const IStoryTrigger& m_StoryTrigger;
    IRecipeManager& m_RecipeManager;
    const IFoodMasterDataRepository& m_FoodRepository;
    const IDeliveryUpdateChecker& m_UpdateChecker;
    const IModalStateChanger& m_Changer;
    const ITimer& m_Timer;
    Random& m_Random;

    std::vector<DeliveryData> m_DeliveryDataList;
    std::vector<DeliveryAnswerData> m_DeliveryAnswerDataList;
    DeliverySaveData m_SaveData;

    // In milliseconds.
    const float m_TelephoneWaitMaxTime;
    const float m_TelephoneTimeoutMaxTime;
    const float m_DeliveryResultWaitMaxTime;
    float m_TelephoneWaitTime;
    float m_TelephoneCallTimeoutTime = 0;

    bool m_EnableOrder = true;
    bool m_IsCalling = false;
    bool m_IsStaffBack = false;

    Subject<std::optional<DeliveryViewData>> m_OnTelephone;
    Subject<DeliveryResultData> m_OnCustomerEnter;
    Subject<bool> m_OnDeliveryStaff;
};
}
