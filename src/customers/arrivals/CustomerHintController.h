#pragma once

#include "foundation/contracts/Customers.h"

namespace Kettlemoor
{
// Counts each regular's visits, and lets them think aloud of the dish that their next story needs on the first and
// on every so many after it.
class CustomerHintController : public ICustomerHintController
{
public:
    const std::vector<CustomerHintControllData>& customerHintControllDataList() const override
    {
        return m_CustomerHintControllDataList;
    }

    void SetCustomerHintControllDataList(std::vector<CustomerHintControllData> list) { Load(std::move(list)); }
    bool GetOpenHintState(int customerId) override;
    void AddCustomerEnterCount(const CustomerMasterData& customerData, FeverState feverState) override;
    void OpenHint(int customerId) override;
    void Load(std::vector<CustomerHintControllData> saveData) override;
    void Reset() override;

private:
    CustomerHintControllData* Find(int customerId);

    std::vector<CustomerHintControllData> m_CustomerHintControllDataList;
};
}
