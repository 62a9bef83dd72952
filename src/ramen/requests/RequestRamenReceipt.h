#pragma once

#include "foundation/data/CustomerData.h"
#include "framework/modals/Dialog.h"
#include "ramen/requests/RequestRamenReceiptView.h"

namespace Kettlemoor
{
class IDeliveryManager;
class RequestRamenManager;
struct RamenHelpChecker;

using RequestRamenReceiptPresenter = Presenter<RequestRamenReceiptView>;

// Somebody asks for a new ramen, in the shop or on the telephone, and the cook answers. Whoever opens it has prepared
// the request with the manager.
class RequestRamenReceipt : public Dialog<RequestRamenReceiptPresenter>
{
public:
    RequestRamenReceipt(DialogContext& context, RequestRamenManager& requests, IDeliveryManager& delivery,
                        const RamenHelpChecker& helpChecker, const std::vector<CustomerMasterData>& customers);

    Task<> Begin() override;

private:
    void Connect(View& view) override;
    // A request is not to be walked away from.
    void OnBack() override {}
    void Dismiss() override;
    std::string NameOf(int customerId) const;

    RequestRamenManager& m_RequestRamenManager;
    IDeliveryManager& m_DeliveryManager;
    const RamenHelpChecker& m_RamenHelpChecker;
    const std::vector<CustomerMasterData>& m_CustomerDataList;
};
}
