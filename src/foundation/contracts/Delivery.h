#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/DeliveryData.h"

// What deliveries offer the rest of the game.
namespace Kettlemoor
{
class IDeliveryChecker
{
public:
    virtual ~IDeliveryChecker() = default;

    // An order when the telephone starts to ring; none when it stops unanswered.
    virtual Observable<std::optional<DeliveryViewData>>& onTelephone() = 0;
    // The trip is over.
    virtual Observable<DeliveryResultData>& onCustomerEnter() = 0;
    // Whether the staff is out.
    virtual Observable<bool>& onDeliveryStaff() = 0;
};

class IDeliveryManager
{
public:
    virtual ~IDeliveryManager() = default;

    virtual const DeliverySaveData& saveData() const = 0;
    virtual void SetSaveData(DeliverySaveData saveData) = 0;

    // A request's receipt has opened, which ends any call. The telephone knows already if it was the cause.
    virtual void OpenRequestRamenReceip(bool isPhone) = 0;
};

// The order of the latest ring, from the telephone to the order sheet.
struct DeliveryModalRepository
{
    std::optional<DeliveryViewData> viewData;
};
}
