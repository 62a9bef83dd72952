#pragma once

// Inert services, until the real ones are written.
#include "foundation/contracts/Customers.h"
#include "foundation/contracts/Delivery.h"
#include "foundation/contracts/Game.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Ramen.h"
#include "foundation/contracts/Services.h"
#include "foundation/contracts/Story.h"
#include "foundation/contracts/Title.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/menus/IMenu.h"
#include "framework/services/BackKeyController.h"

namespace Kettlemoor
{
template <class Interface>
struct Inert;

template <class... Interfaces>
struct StandIn : Inert<Interfaces>...
{
    void Tick() {}
};

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"
template <>
struct Inert<ICustomerManager> : ICustomerManager
{
    Observable<std::string> m_onSit;
    Observable<std::string>& onSit() override { return m_onSit; }
    Observable<OrderData> m_onOrder;
    Observable<OrderData>& onOrder() override { return m_onOrder; }
    Observable<OrderData> m_onAddOrder;
    Observable<OrderData>& onAddOrder() override { return m_onAddOrder; }
    Observable<FoodMasterData> m_onOrderClick;
    Observable<FoodMasterData>& onOrderClick() override { return m_onOrderClick; }
    Observable<FoodMasterData> m_onAddOrderClick;
    Observable<FoodMasterData>& onAddOrderClick() override { return m_onAddOrderClick; }
    Observable<StoryNeedFoodData> m_onHintClick;
    Observable<StoryNeedFoodData>& onHintClick() override { return m_onHintClick; }
    Observable<std::string> m_onEatEnd;
    Observable<std::string>& onEatEnd() override { return m_onEatEnd; }
    Observable<CustomerTalkData> m_onStory;
    Observable<CustomerTalkData>& onStory() override { return m_onStory; }
    Observable<CustomerTalkData> m_onRequestRamen;
    Observable<CustomerTalkData>& onRequestRamen() override { return m_onRequestRamen; }
    Observable<CustomerPaymentResultData> m_onPayment;
    Observable<CustomerPaymentResultData>& onPayment() override { return m_onPayment; }
    Observable<std::string> m_onLeave;
    Observable<std::string>& onLeave() override { return m_onLeave; }
    Observable<DateTime> m_onLoad;
    Observable<DateTime>& onLoad() override { return m_onLoad; }
    std::vector<CustomerData> customerDataList() const override { return {}; }
    bool CheckUniqueGuid(const std::string& guid) const override { return {}; }
    void Add(const std::string& guid, const CustomerMasterData& customerData, SeatIndexData seatData,
             const StoryNeedFoodData& needFoodData) override
    {
    }
    void AddBackground(const std::string& guid, const CustomerMasterData& customerData, SeatIndexData seatData,
                       const StoryNeedFoodData& needFoodData) override
    {
    }
    void Order(const std::string& guid, const FoodMasterData& foodData) override {}
    void AddOrder(const std::string& guid, const FoodMasterData& foodData) override {}
    void PaymentWait(const std::string& guid) override {}
    void StoryWait(const CustomerTalkData& talkData) override {}
    void Leave(const std::string& guid) override {}
    int GetOrderCoin(const std::string& guid) const override { return {}; }
    int GetOrderCount(const std::string& guid) const override { return {}; }
    std::vector<FoodType> GetOrderFoodTypeList(const std::string& guid) const override { return {}; }
    int GetAddSatisfaction(const std::string& guid) const override { return {}; }
    int GetCustomerMasterId(const std::string& guid) const override { return {}; }
    void RemoveAllDebug() override {}
    void Load(const std::vector<CustomerData>& dataList, DateTime saveTime) override {}
};

template <>
struct Inert<ICustomerFoodSelector> : ICustomerFoodSelector
{
    ReservedFoodData m_reservedFoodData;
    const ReservedFoodData& reservedFoodData() const override { return m_reservedFoodData; }
    void SetReservedFoodData(ReservedFoodData reservedFoodData) override {}
    std::optional<FoodMasterData> GetAndReserve(const OrderData& orderData) override { return {}; }
    void RemoveReserve(const FoodMasterData& foodData) override {}
    void RemoveAllDebug() override {}
};

template <>
struct Inert<ICustomerSpanController> : ICustomerSpanController
{
    CustomerControllData m_customerControllData;
    const CustomerControllData& customerControllData() const override { return m_customerControllData; }
    bool UpdateSpanTime() override { return {}; }
    void AddCustomerCount() override {}
    void Load(const CustomerControllData& saveData) override {}
};

template <>
struct Inert<ICustomerSelector> : ICustomerSelector
{
    const CustomerMasterData* Select(const std::vector<CustomerData>& customerDataList) override { return {}; }
    CustomerMasterData m_GetTutorial;
    const CustomerMasterData& GetTutorial() const override { return m_GetTutorial; }
    void SelectDebug(int customerId) override {}
};

template <>
struct Inert<ICustomerHintController> : ICustomerHintController
{
    std::vector<CustomerHintControllData> m_customerHintControllDataList;
    const std::vector<CustomerHintControllData>& customerHintControllDataList() const override
    {
        return m_customerHintControllDataList;
    }
    bool GetOpenHintState(int customerId) override { return {}; }
    void AddCustomerEnterCount(const CustomerMasterData& customerData, FeverState feverState) override {}
    void OpenHint(int customerId) override {}
    void Load(std::vector<CustomerHintControllData> saveData) override {}
    void Reset() override {}
};

template <>
struct Inert<ISeatManager> : ISeatManager
{
    std::vector<SeatData> m_seatDataList;
    const std::vector<SeatData>& seatDataList() const override { return m_seatDataList; }
    std::optional<SeatIndexData> SelectSeat(const std::string& customerId) override { return {}; }
    std::optional<SeatIndexData> SelectSeatTutorial(const std::string& customerId) override { return {}; }
    void AddDishFromCustomerId(const std::string& customerId, int dishCount,
                               const std::vector<FoodType>& eatFoodTypeList) override
    {
    }
    void RemoveCustomer(const std::string& customerId) override {}
    void RemoveDish(int seatId) override {}
    int GetFreeSheetCount() const override { return {}; }
    void FreeAllSeatDebug() override {}
    void Load(std::vector<SeatData> seatDataList) override {}
};

template <>
struct Inert<IDishWashController> : IDishWashController
{
    DishWashData m_dishWashData;
    const DishWashData& dishWashData() const override { return m_dishWashData; }
    void SetDishWashData(const DishWashData& dishWashData) override {}
    int maxWash() const override { return {}; }
    Observable<bool> m_onAddDish;
    Observable<bool>& onAddDish() override { return m_onAddDish; }
    Observable<> m_onWash;
    Observable<>& onWash() override { return m_onWash; }
    Observable<> m_onWashEnd;
    Observable<>& onWashEnd() override { return m_onWashEnd; }
    bool AddDish() override { return {}; }
    void AddDishDebug(int dishCount) override {}
    void Load(const DishWashData& srcDishWashData) override {}
};

template <>
struct Inert<IStoryPlayer> : IStoryPlayer
{
    void Load() override {}
};

template <>
struct Inert<IEnding> : IEnding
{
    ReactiveProperty<bool> m_onEnable;
    ReadOnlyReactiveProperty<bool>& onEnable() override { return m_onEnable; }
};

#pragma clang diagnostic pop
}
