/*
 * Gives listeners three streams to subscribe to, none of which this class ever publishes on.
 */
#pragma once

#include "foundation/contracts/Delivery.h"

namespace Kettlemoor
{
// A shop that nobody telephones.
class MockDeliveryChecker : public IDeliveryChecker
{
public:
    Observable<std::optional<DeliveryViewData>>& onTelephone() override { return m_OnTelephone; }
    Observable<DeliveryResultData>& onCustomerEnter() override { return m_OnCustomerEnter; }
    Observable<bool>& onDeliveryStaff() override { return m_OnDeliveryStaff; }

private:
    // Plain Observable is enough for these members, since nothing here needs to publish.
    Observable<std::optional<DeliveryViewData>> m_OnTelephone;
    Observable<DeliveryResultData> m_OnCustomerEnter;
    Observable<bool> m_OnDeliveryStaff;
};
}
