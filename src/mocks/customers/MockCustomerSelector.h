/*
 * Hands out one default-made customer, whatever the list of candidates holds and even when it is
 * empty.
 */
#pragma once

#include "foundation/contracts/Customers.h"

namespace Kettlemoor
{
// The same blank customer comes every time.
class MockCustomerSelector : public ICustomerSelector
{
public:
    // Never null, but valid only while this mock lives.
    const CustomerMasterData* Select(const std::vector<CustomerData>&) override { return &m_Customer; }
    const CustomerMasterData& GetTutorial() const override { return m_Customer; }
    void SelectDebug(int) override {}

private:
    CustomerMasterData m_Customer;
};
}
