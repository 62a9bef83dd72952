/*
 * Holds the customer list and the services that the draw depends on; the selector keeps references
 * to those services, so they must outlive it.
 */
#pragma once

#include "foundation/contracts/Customers.h"

namespace Kettlemoor
{
class IStoryTrigger;
class ITimeZoneController;

// Draws who comes through the door from those who are in town today.
class CustomerSelector : public ICustomerSelector
{
public:
    CustomerSelector(std::vector<CustomerMasterData> customerDataList, ITimeZoneController& timeZone,
                     IStoryTrigger& storyTrigger, Random& random);

    const CustomerMasterData* Select(const std::vector<CustomerData>& customerDataList) override;
    // Throws std::out_of_range if the list is empty.
    const CustomerMasterData& GetTutorial() const override { return m_CustomerDataList.at(0); }
    void SelectDebug(int customerId) override;

private:
    bool CanEnter(const CustomerMasterData& customer) const;

    // Stays const because Select and the debug reservation hand out pointers into it, which a
    // change to the vector could leave dangling.
    const std::vector<CustomerMasterData> m_CustomerDataList;
    ITimeZoneController& m_TimeZone;
    IStoryTrigger& m_StoryTrigger;
    Random& m_Random;
    const CustomerMasterData* m_DebugReserveCustomer = nullptr;
};
}
