/*
 * Stores a list of hint records that a test can set and read back. The methods that would act on
 * hints throw std::logic_error, so code that strays into them stops there.
 */
#pragma once

#include "foundation/contracts/Customers.h"

namespace Kettlemoor
{
// It can hold the records, and no more.
class MockCustomerHintController : public ICustomerHintController
{
public:
    const std::vector<CustomerHintControllData>& customerHintControllDataList() const override { return m_List; }
    void SetCustomerHintControllDataList(std::vector<CustomerHintControllData> list) { m_List = std::move(list); }
    // Leaves the list alone: records set before a reset are still there after it.
    void Reset() override {}

    bool GetOpenHintState(int) override { Refuse(); }
    void AddCustomerEnterCount(const CustomerMasterData&, FeverState) override { Refuse(); }
    void OpenHint(int) override { Refuse(); }
    void Load(std::vector<CustomerHintControllData>) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("not implemented"); }

    std::vector<CustomerHintControllData> m_List;
};
}
