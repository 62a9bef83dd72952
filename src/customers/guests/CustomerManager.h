/*
 * Stands between the guests and the rest of the game. Outside code names a guest by guid, and the
 * manager turns that into a call on the matching ICustomer made by the factory. Events run the
 * other way, from the guest through the manager's subject to whoever subscribed here. As the
 * subjects belong to the manager, a subscription outlasts any single guest.
 */
#pragma once

#include "customers/guests/Customer.h"
#include "foundation/contracts/Customers.h"

namespace Kettlemoor
{
class IFeverChecker;

using CustomerFactory = std::function<std::unique_ptr<ICustomer>(CustomerData)>;

// Everyone in the shop. It passes their events on, so that the rest of the game listens in one place, and lets go of
// each as they walk out. A command for a guest who has gone does nothing.
class CustomerManager : public ICustomerManager, public Owner
{
public:
    CustomerManager(CustomerFactory factory, IFeverChecker& fever, ICustomerHintController& hints);

    Observable<std::string>& onSit() override { return m_OnSit; }
    Observable<OrderData>& onOrder() override { return m_OnOrder; }
    Observable<OrderData>& onAddOrder() override { return m_OnAddOrder; }
    Observable<FoodMasterData>& onOrderClick() override { return m_OnOrderClick; }
    Observable<FoodMasterData>& onAddOrderClick() override { return m_OnAddOrderClick; }
    Observable<StoryNeedFoodData>& onHintClick() override { return m_OnHintClick; }
    Observable<std::string>& onEatEnd() override { return m_OnEatEnd; }
    Observable<CustomerTalkData>& onStory() override { return m_OnStory; }
    Observable<CustomerTalkData>& onRequestRamen() override { return m_OnRequestRamen; }
    Observable<CustomerPaymentResultData>& onPayment() override { return m_OnPayment; }
    Observable<std::string>& onLeave() override { return m_OnLeave; }
    // The one event that does not come from a guest: Load raises it with the save time.
    Observable<DateTime>& onLoad() override { return m_OnLoad; }
    std::vector<CustomerData> customerDataList() const override;

    // True when nobody on the list has this guid. Add does not ask, so the caller has to; with a
    // duplicate, Find would reach only the first.
    bool CheckUniqueGuid(const std::string& guid) const override { return !Find(guid); }
    void Add(const std::string& guid, const CustomerMasterData& customerData, SeatIndexData seatData,
             const StoryNeedFoodData& needFoodData) override;
    void AddBackground(const std::string& guid, const CustomerMasterData& customerData, SeatIndexData seatData,
                       const StoryNeedFoodData& needFoodData) override;

    void Order(const std::string& guid, const FoodMasterData& foodData) override;
    void AddOrder(const std::string& guid, const FoodMasterData& foodData) override;
    void PaymentWait(const std::string& guid) override;
    void StoryWait(const CustomerTalkData& talkData) override;
    void Leave(const std::string& guid) override;

    // The questions below need a guest who is present: Get throws std::out_of_range for any other
    // guid.
    int GetOrderCoin(const std::string& guid) const override { return Get(guid).GetOrderCoin(); }
    int GetOrderCount(const std::string& guid) const override { return Get(guid).GetOrderCount(); }
    std::vector<FoodType> GetOrderFoodTypeList(const std::string& guid) const override;
    int GetAddSatisfaction(const std::string& guid) const override { return Get(guid).GetAddSatisfaction(); }
    int GetCustomerMasterId(const std::string& guid) const override { return Get(guid).GetCustomerMasterId(); }

    // Drops everyone at once, without onLeave for any of them.
    void RemoveAllDebug() override { m_CustomerList.clear(); }
    void Load(const std::vector<CustomerData>& dataList, DateTime saveTime) override;

private:
    void Welcome(CustomerData data);
    // The shared end of arriving and loading: makes the guest, tells them of the fever, then
    // subscribes.
    void Create(CustomerData data);
    void ListenTo(ICustomer& customer);
    void Remove(const std::string& guid);
    // Null when nobody matches. The list owns the guest, so the pointer must not be kept past
    // their leaving.
    ICustomer* Find(const std::string& guid) const;
    ICustomer& Get(const std::string& guid) const;

    const CustomerFactory m_Factory;
    ICustomerHintController& m_Hints;
    // Held by pointer so that a guest's address stays fixed; the hint subscription captures a
    // reference to it.
    std::vector<std::unique_ptr<ICustomer>> m_CustomerList;
    // The last state heard, for guests who arrive between two changes.
    FeverState m_FeverState = FeverState::Empty;

    Subject<std::string> m_OnSit;
    Subject<OrderData> m_OnOrder;
    Subject<OrderData> m_OnAddOrder;
    Subject<FoodMasterData> m_OnOrderClick;
    Subject<FoodMasterData> m_OnAddOrderClick;
    Subject<StoryNeedFoodData> m_OnHintClick;
    Subject<std::string> m_OnEatEnd;
    Subject<CustomerTalkData> m_OnStory;
    Subject<CustomerTalkData> m_OnRequestRamen;
    Subject<CustomerPaymentResultData> m_OnPayment;
    Subject<std::string> m_OnLeave;
    Subject<DateTime> m_OnLoad;
};
}
