#pragma once

#include "customers/guests/ICustomerPresenter.h"
#include "foundation/data/Parameter.h"

namespace Kettlemoor
{
class ICustomerHintController;
class IFacilityGetter;

// One guest, from the door to the door: they sit, order, eat, pay, perhaps tell a story, and leave. They decide
// nothing about the shop; they raise events and wait to be answered. Whoever hears onLeave may destroy them.
class Customer : public Owner
{
public:
    // What all guests share.
    struct Context
    {
        const IFacilityGetter& facility;
        ICustomerHintController& hints;
        IParameter& parameter;
        const IClock& clock;
        Random& random;
    };

    // Picks up from the record's state a frame later, when there has been time to subscribe.
    Customer(CustomerData customerData, std::unique_ptr<ICustomerPresenter> presenter, const Context& context);

    Observable<std::string>& onSit() { return m_OnSit; }
    Observable<OrderData>& onOrder() { return m_OnOrder; }
    Observable<OrderData>& onAddOrder() { return m_OnAddOrder; }
    Observable<FoodMasterData>& onOrderClick() { return m_OnOrderClick; }
    Observable<FoodMasterData>& onAddOrderClick() { return m_OnAddOrderClick; }
    Observable<StoryNeedFoodData>& onHintClick() { return m_Presenter->onHintClick(); }
    Observable<std::string>& onEatEnd() { return m_OnEatEnd; }
    Observable<CustomerTalkData>& onStory() { return m_OnStory; }
    Observable<CustomerTalkData>& onRequestRamen() { return m_OnRequestRamen; }
    Observable<CustomerPaymentResultData>& onPayment() { return m_OnPayment; }
    Observable<std::string>& onLeave() { return m_OnLeave; }

    const std::string& guid() const { return m_CustomerData.m_Guid; }
    const CustomerData& customerData() const { return m_CustomerData; }

    void Order(const FoodMasterData& food);
    void AddOrder(const FoodMasterData& food);
    void PaymentWait();
    void StoryWait(const CustomerTalkData& talkData);
    void Leave();
    void OnFever(FeverState feverState);
    void SetOpenHint(bool srcOpenHint) { m_Presenter->SetOpenHint(srcOpenHint); }

    int GetOrderCoin() const;
    int GetOrderCount() const { return static_cast<int>(m_CustomerData.m_OrderFoodList.size()); }
    std::vector<FoodType> GetOrderFoodTypeList() const;
    int GetAddSatisfaction() const;
    int GetCustomerMasterId() const { return m_CustomerData.m_Data.m_Id; }

private:
    using State = CustomerData::State;

    void ListenToPresenter();
    Task<> Initialize();
    void Resume();
    Task<> WaitToOrder();
    Task<> Eat();
    bool Chew(float milliseconds);
    void ThinkOfMore(float milliseconds);
    void Serve(Subject<FoodMasterData>& served);
    void Pay(Vec2 tapPosition);
    void Tell(Subject<CustomerTalkData>& opened);

    OrderData MakeOrder() const;
    float DrawOrderWait() const;
    float MillisecondsSince(DateTime& then) const;

    const Context m_Context;
    CustomerData m_CustomerData;
    const std::unique_ptr<ICustomerPresenter> m_Presenter;
    float m_OrderSpeed = m_Context.parameter.m_CustomerOrderSpeed;
    float m_EatSpeed = m_Context.parameter.m_CustomerEatSpeed;
    int m_AddClickEatTime = 0;

    Subject<std::string> m_OnSit;
    Subject<OrderData> m_OnOrder;
    Subject<OrderData> m_OnAddOrder;
    Subject<FoodMasterData> m_OnOrderClick;
    Subject<FoodMasterData> m_OnAddOrderClick;
    Subject<std::string> m_OnEatEnd;
    Subject<CustomerTalkData> m_OnStory;
    Subject<CustomerTalkData> m_OnRequestRamen;
    Subject<CustomerPaymentResultData> m_OnPayment;
    Subject<std::string> m_OnLeave;
};

// A guest is substituted through their presenter, never whole.
using ICustomer = Customer;
}
