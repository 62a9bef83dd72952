#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/CustomerData.h"

// What the guests, the seats and the sink offer the rest of the game. A guest in the shop is known by a guid.
namespace Kettlemoor
{
class ICustomerManager
{
public:
    virtual ~ICustomerManager() = default;

    virtual Observable<std::string>& onSit() = 0;
    // Every frame, until it is answered.
    virtual Observable<OrderData>& onOrder() = 0;
    virtual Observable<OrderData>& onAddOrder() = 0;
    virtual Observable<FoodMasterData>& onOrderClick() = 0;
    virtual Observable<FoodMasterData>& onAddOrderClick() = 0;
    virtual Observable<StoryNeedFoodData>& onHintClick() = 0;
    virtual Observable<std::string>& onEatEnd() = 0;
    virtual Observable<CustomerTalkData>& onStory() = 0;
    virtual Observable<CustomerTalkData>& onRequestRamen() = 0;
    virtual Observable<CustomerPaymentResultData>& onPayment() = 0;
    virtual Observable<std::string>& onLeave() = 0;
    // The saved guests are back. It carries the time of the save.
    virtual Observable<DateTime>& onLoad() = 0;
    virtual std::vector<CustomerData> customerDataList() const = 0;

    virtual bool CheckUniqueGuid(const std::string& guid) const = 0;
    // A guest who walks in, and one who is found already seated.
    virtual void Add(const std::string& guid, const CustomerMasterData& customerData, SeatIndexData seatData,
                     const StoryNeedFoodData& needFoodData) = 0;
    virtual void AddBackground(const std::string& guid, const CustomerMasterData& customerData, SeatIndexData seatData,
                               const StoryNeedFoodData& needFoodData) = 0;

    virtual void Order(const std::string& guid, const FoodMasterData& foodData) = 0;
    virtual void AddOrder(const std::string& guid, const FoodMasterData& foodData) = 0;
    virtual void PaymentWait(const std::string& guid) = 0;
    virtual void StoryWait(const CustomerTalkData& talkData) = 0;
    virtual void Leave(const std::string& guid) = 0;

    virtual int GetOrderCoin(const std::string& guid) const = 0;
    virtual int GetOrderCount(const std::string& guid) const = 0;
    virtual std::vector<FoodType> GetOrderFoodTypeList(const std::string& guid) const = 0;
    virtual int GetAddSatisfaction(const std::string& guid) const = 0;
    virtual int GetCustomerMasterId(const std::string& guid) const = 0;

    virtual void RemoveAllDebug() = 0;
    virtual void Load(const std::vector<CustomerData>& dataList, DateTime saveTime) = 0;
};

// Chooses what a guest orders, and holds a portion of it back until it is served.
class ICustomerFoodSelector
{
public:
    virtual ~ICustomerFoodSelector() = default;

    virtual const ReservedFoodData& reservedFoodData() const = 0;
    virtual void SetReservedFoodData(ReservedFoodData reservedFoodData) = 0;

    virtual std::optional<FoodMasterData> GetAndReserve(const OrderData& orderData) = 0;
    virtual void RemoveReserve(const FoodMasterData& foodData) = 0;
    virtual void RemoveAllDebug() = 0;
};

// When the next guest comes.
class ICustomerSpanController
{
public:
    virtual ~ICustomerSpanController() = default;

    virtual const CustomerControllData& customerControllData() const = 0;

    // One frame of the countdown; true when a guest is due.
    virtual bool UpdateSpanTime() = 0;
    virtual void AddCustomerCount() = 0;
    virtual void Load(const CustomerControllData& saveData) = 0;
};

// Who comes.
class ICustomerSelector
{
public:
    virtual ~ICustomerSelector() = default;

    // Given those who are in the shop. Null if nobody else can come today.
    virtual const CustomerMasterData* Select(const std::vector<CustomerData>& customerDataList) = 0;
    virtual const CustomerMasterData& GetTutorial() const = 0;
    virtual void SelectDebug(int customerId) = 0;
};

// Which regulars show what their next story is waiting for.
class ICustomerHintController
{
public:
    virtual ~ICustomerHintController() = default;

    virtual const std::vector<CustomerHintControllData>& customerHintControllDataList() const = 0;

    virtual bool GetOpenHintState(int customerId) = 0;
    virtual void AddCustomerEnterCount(const CustomerMasterData& customerData, FeverState feverState) = 0;
    virtual void OpenHint(int customerId) = 0;
    virtual void Load(std::vector<CustomerHintControllData> saveData) = 0;
    virtual void Reset() = 0;
};

class ISeatManager
{
public:
    virtual ~ISeatManager() = default;

    virtual const std::vector<SeatData>& seatDataList() const = 0;

    // Each claims a free seat for the guid: any, or the first.
    virtual std::optional<SeatIndexData> SelectSeat(const std::string& customerId) = 0;
    virtual std::optional<SeatIndexData> SelectSeatTutorial(const std::string& customerId) = 0;
    virtual void AddDishFromCustomerId(const std::string& customerId, int dishCount,
                                       const std::vector<FoodType>& eatFoodTypeList) = 0;
    virtual void RemoveCustomer(const std::string& customerId) = 0;
    virtual void RemoveDish(int seatId) = 0;
    virtual int GetFreeSheetCount() const = 0;
    virtual void FreeAllSeatDebug() = 0;
    virtual void Load(std::vector<SeatData> seatDataList) = 0;
};

// The sink.
class IDishWashController
{
public:
    virtual ~IDishWashController() = default;

    virtual const DishWashData& dishWashData() const = 0;
    virtual void SetDishWashData(const DishWashData& dishWashData) = 0;
    virtual int maxWash() const = 0;
    // Whether it is now full.
    virtual Observable<bool>& onAddDish() = 0;
    virtual Observable<>& onWash() = 0;
    virtual Observable<>& onWashEnd() = 0;

    // False when it has no room.
    virtual bool AddDish() = 0;
    virtual void AddDishDebug(int dishCount) = 0;
    virtual void Load(const DishWashData& srcDishWashData) = 0;
};
}
