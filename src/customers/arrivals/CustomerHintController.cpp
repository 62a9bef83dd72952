/*
 * Keeps one record per regular, created on the first counted visit, and decides at each entry
 * whether the hint is open. The answer is stored in the record, so GetOpenHintState only reads
 * what the last entry, OpenHint, Reset or Load left there.
 */
#include "customers/arrivals/CustomerHintController.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
constexpr int s_AlwaysOpen = -1;
}

// A customer without a record counts as open.
bool CustomerHintController::GetOpenHintState(int customerId)
{
    const CustomerHintControllData* const hint = Find(customerId);
    return !hint || hint->m_HintCount == s_AlwaysOpen || hint->m_OpenHint;
}

void CustomerHintController::AddCustomerEnterCount(const CustomerMasterData& customerData, FeverState feverState)
{
    const bool isRegular = customerData.m_Type == CustomerMasterData::CustomerType::Main;
    if (!isRegular || !customerData.m_CanEntry || customerData.m_Id < 0)
        return;

    CustomerHintControllData* hint = Find(customerData.m_Id);
    if (!hint)
        hint = &m_CustomerHintControllDataList.emplace_back(customerData.m_Id);
    hint->m_HintCount = customerData.m_HintCount;
    // The test for zero or less comes first and keeps the modulo from dividing by zero. With a
    // count of 3, visits that find 0, 3 or 6 earlier ones open the hint, and those that find 1 or
    // 2 close it.
    hint->m_OpenHint = hint->m_HintCount <= 0 || hint->m_EnterCount % hint->m_HintCount == 0;
    // No hint shows in a fever, so that visit does not use one up.
    if (feverState == FeverState::Empty)
        ++hint->m_EnterCount;
}

void CustomerHintController::OpenHint(int customerId)
{
    // For any count but -1 this closes the hint, until a later visit, Reset or Load opens it
    // again.
    if (CustomerHintControllData* const hint = Find(customerId))
        hint->m_OpenHint = hint->m_HintCount == s_AlwaysOpen;
}

void CustomerHintController::Load(std::vector<CustomerHintControllData> saveData)
{
    m_CustomerHintControllDataList = std::move(saveData);
}

void CustomerHintController::Reset()
{
    for (CustomerHintControllData& hint : m_CustomerHintControllDataList)
    {
        hint.m_EnterCount = 0;
        hint.m_OpenHint = true;
    }
}

CustomerHintControllData* CustomerHintController::Find(int customerId)
{
    auto& hints = m_CustomerHintControllDataList;
    const auto found = std::ranges::find(hints, customerId, &CustomerHintControllData::m_CustomerID);
    return found == hints.end() ? nullptr : &*found;
}
}
