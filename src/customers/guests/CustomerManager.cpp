/*
 * Keeps the guests in one list and finds them by guid for each command or question. Newcomers pass
 * through Welcome, which counts the visit for the hints, while Load rebuilds saved guests through
 * Create alone; either way ListenTo then ties the guest's events to the manager's own subjects.
 * Commands look the guest up with Find and skip one who is absent, whereas questions use Get and
 * throw. A guest's own leave event is what takes them off the list.
 */
#include "customers/guests/CustomerManager.h"

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
CustomerManager::CustomerManager(CustomerFactory factory, IFeverChecker& fever, ICustomerHintController& hints)
    : m_Factory(std::move(factory)), m_Hints(hints)
{
    // The state is kept as well as passed on, because Create hands it to guests who arrive while
    // it lasts.
    fever.onEnable().Changes().Subscribe(*this, [this](FeverState state) {
        m_FeverState = state;
        for (const auto& customer : m_CustomerList)
            customer->OnFever(state);
    });
}

std::vector<CustomerData> CustomerManager::customerDataList() const
{
    // The records are copies in list order, so a caller may hold them while guests come and go.
    std::vector<CustomerData> records;
    for (const auto& customer : m_CustomerList)
        records.push_back(customer->customerData());
    return records;
}

void CustomerManager::Add(const std::string& guid, const CustomerMasterData& customerData, SeatIndexData seatData,
                          const StoryNeedFoodData& needFoodData)
{
    Welcome({.m_Guid = guid, .m_Data = customerData, .m_SeatData = seatData, .m_NeedFoodData = needFoodData});
}

void CustomerManager::AddBackground(const std::string& guid, const CustomerMasterData& customerData,
                                    SeatIndexData seatData, const StoryNeedFoodData& needFoodData)
{
    // Differs from Add only in the starting state: this guest begins in Sit.
    Welcome({.m_Guid = guid,
             .m_State = CustomerData::State::Sit,
             .m_Data = customerData,
             .m_SeatData = seatData,
             .m_NeedFoodData = needFoodData});
}

void CustomerManager::Order(const std::string& guid, const FoodMasterData& foodData)
{
    if (ICustomer* const customer = Find(guid))
        customer->Order(foodData);
}

void CustomerManager::AddOrder(const std::string& guid, const FoodMasterData& foodData)
{
    if (ICustomer* const customer = Find(guid))
        customer->AddOrder(foodData);
}

void CustomerManager::PaymentWait(const std::string& guid)
{
    if (ICustomer* const customer = Find(guid))
        customer->PaymentWait();
}

void CustomerManager::StoryWait(const CustomerTalkData& talkData)
{
    if (ICustomer* const customer = Find(talkData.m_CustomerGuid))
        customer->StoryWait(talkData);
}

void CustomerManager::Leave(const std::string& guid)
{
    if (ICustomer* const customer = Find(guid))
        customer->Leave();
}

std::vector<FoodType> CustomerManager::GetOrderFoodTypeList(const std::string& guid) const
{
    return Get(guid).GetOrderFoodTypeList();
}

void CustomerManager::Load(const std::vector<CustomerData>& dataList, DateTime saveTime)
{
    // The old guests go without a leave event, and the loaded ones are not counted as new visits.
    m_CustomerList.clear();
    for (const CustomerData& data : dataList)
        Create(data);
    // Published last, so that a listener can already ask about every loaded guest.
    m_OnLoad.Publish(saveTime);
}

void CustomerManager::Welcome(CustomerData data)
{
    // Has to come before Create, which takes the data by move.
    m_Hints.AddCustomerEnterCount(data.m_Data, m_FeverState);
    Create(std::move(data));
}

void CustomerManager::Create(CustomerData data)
{
    // The list holds pointers, so this reference stays good when the vector grows.
    ICustomer& customer = *m_CustomerList.emplace_back(m_Factory(std::move(data)));
    customer.OnFever(m_FeverState);
    ListenTo(customer);
}

// The subscriptions are the guest's, and end with them.
void CustomerManager::ListenTo(ICustomer& customer)
{
    m_OnSit.Relay(customer, customer.onSit());
    m_OnOrder.Relay(customer, customer.onOrder());
    m_OnAddOrder.Relay(customer, customer.onAddOrder());
    m_OnOrderClick.Relay(customer, customer.onOrderClick());
    m_OnAddOrderClick.Relay(customer, customer.onAddOrderClick());
    m_OnEatEnd.Relay(customer, customer.onEatEnd());
    m_OnStory.Relay(customer, customer.onStory());
    m_OnRequestRamen.Relay(customer, customer.onRequestRamen());
    m_OnPayment.Relay(customer, customer.onPayment());

    customer.onHintClick().Subscribe(customer, [this, &customer](const StoryNeedFoodData& needFoodData) {
        m_Hints.OpenHint(customer.GetCustomerMasterId());
        // Read back after OpenHint, so that the bubble follows the state which that call leaves.
        customer.SetOpenHint(m_Hints.GetOpenHintState(customer.GetCustomerMasterId()));
        m_OnHintClick.Publish(needFoodData);
    });
    customer.onLeave().Subscribe(customer, [this](const std::string& guid) {
        // Listeners hear of it while the guest is still listed and can be asked about; after
        // Remove the same questions would throw.
        m_OnLeave.Publish(guid);
        Remove(guid);
    });
}

void CustomerManager::Remove(const std::string& guid)
{
    // Get throws for an unknown guid, so erase is never given the end iterator, which it may not
    // take.
    m_CustomerList.erase(std::ranges::find(m_CustomerList, &Get(guid), &std::unique_ptr<ICustomer>::get));
}

ICustomer* CustomerManager::Find(const std::string& guid) const
{
    const auto found = std::ranges::find(m_CustomerList, guid, &ICustomer::guid);
    return found == m_CustomerList.end() ? nullptr : found->get();
}

ICustomer& CustomerManager::Get(const std::string& guid) const
{
    ICustomer* const customer = Find(guid);
    return customer ? *customer : throw std::out_of_range(guid + "は既に削除されているか存在しないIDです");
}
}
