/*
 * Picks the next guest in two steps: the whole list is filtered down to those who may come now,
 * then one id is drawn with the weights and looked up again. A guest reserved through SelectDebug
 * goes ahead of the draw and is used up by it.
 */
#include "customers/arrivals/CustomerSelector.h"

#include "foundation/contracts/Game.h"
#include "foundation/contracts/Story.h"
#include "foundation/data/FindById.h"
#include "foundation/data/RandomEntry.h"

#include <algorithm>
#include <utility>

namespace Kettlemoor
{
namespace
{
using CustomerType = CustomerMasterData::CustomerType;

// Holds back only regulars. Guests of other types may sit in the shop several times over under the
// same id.
bool IsRegularInShop(const CustomerMasterData& customer, const std::vector<CustomerData>& guests)
{
    return customer.m_Type == CustomerType::Main &&
           std::ranges::any_of(guests, [&](const CustomerData& guest) { return guest.m_Data.m_Id == customer.m_Id; });
}
}

CustomerSelector::CustomerSelector(std::vector<CustomerMasterData> customerDataList, ITimeZoneController& timeZone,
                                   IStoryTrigger& storyTrigger, Random& random)
    : m_CustomerDataList(std::move(customerDataList)), m_TimeZone(timeZone), m_StoryTrigger(storyTrigger),
      m_Random(random)
{
}

const CustomerMasterData* CustomerSelector::Select(const std::vector<CustomerData>& customerDataList)
{
    // The exchange clears the reservation as it is handed out, so the next call draws as usual.
    // Neither the time zone nor the guests already present are checked for it.
    if (m_DebugReserveCustomer)
        return std::exchange(m_DebugReserveCustomer, nullptr);

    const TimeZone today = m_TimeZone.GetTimeZone();
    RandomEntry candidates(m_Random);
    for (const CustomerMasterData& customer : m_CustomerDataList)
    {
        const bool comesToday = std::ranges::count(customer.m_TimeZone, today) > 0;
        if (CanEnter(customer) && !IsRegularInShop(customer, customerDataList) && comesToday)
            candidates.Add(customer.m_Id, customer.m_Weight);
    }
    return FindById(m_CustomerDataList, candidates.Get());
}

void CustomerSelector::SelectDebug(int customerId)
{
    // An unknown id, or one that may not enter, also cancels an earlier reservation.
    const CustomerMasterData* const customer = FindById(m_CustomerDataList, customerId);
    m_DebugReserveCustomer = customer && customer->m_CanEntry ? customer : nullptr;
}

// A regular whose stories are all told stays away until the ending.
bool CustomerSelector::CanEnter(const CustomerMasterData& customer) const
{
    // The story trigger is asked only about customers who may enter and are not of type Mob.
    return customer.m_CanEntry && (customer.m_Type == CustomerType::Mob || m_StoryTrigger.enableEnding() ||
                                   m_StoryTrigger.CheckEnableEntry(customer.m_Id));
}
}
