/*
 * Runs the receipt of a request from its opening to its dismissal. Begin reads the request
 * prepared in the manager and gives it to the view with both customers' names. The view's accept
 * button records the request, and Dismiss then closes the receipt, announces the request and may
 * lead on to the help.
 */
#include "ramen/requests/RequestRamenReceipt.h"

#include "foundation/contracts/Delivery.h"
#include "foundation/data/FindById.h"
#include "foundation/data/SoundNameKeys.h"
#include "ramen/requests/RequestRamenManager.h"

namespace Kettlemoor
{
RequestRamenReceipt::RequestRamenReceipt(DialogContext& context, RequestRamenManager& requests,
                                         IDeliveryManager& delivery, const RamenHelpChecker& helpChecker,
                                         const std::vector<CustomerMasterData>& customers)
    : Dialog(context, ModalIndex::RequestRamenReceipt, "RequestRamenReceiptView"), m_RequestRamenManager(requests),
      m_DeliveryManager(delivery), m_RamenHelpChecker(helpChecker), m_CustomerDataList(customers)
{
}

Task<> RequestRamenReceipt::Begin()
{
    const bool isPhone = m_RequestRamenManager.isPhone();
    m_DeliveryManager.OpenRequestRamenReceip(isPhone);

    // A local copy, so it stays the same while the coroutine waits for the view, whatever the
    // manager holds by then.
    const std::optional<RequestRamenData> request = m_RequestRamenManager.receiptRequestRamenData();
    if (!request)
    {
        // A save can name a request that no longer exists. Its guest must still be let go.
        m_RequestRamenManager.CloseRequestReceipt();
        m_Changer.Pop();
        co_return;
    }
    co_await m_Presenter.Open(*request, isPhone, NameOf(request->m_CustomerId), NameOf(request->m_ResponseCustomerId));
}

void RequestRamenReceipt::Connect(View& view)
{
    view.onReceipt().Subscribe(*this, [this, &view] {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        // value() throws on an empty receipt, but the view is opened only after Begin has found a
        // request.
        m_RequestRamenManager.AddRequestedRamen(m_RequestRamenManager.receiptRequestRamenData().value().m_Id);
        view.SetReceiptView();
    });
}

void RequestRamenReceipt::Dismiss()
{
    m_AudioPlayer.Sound(SoundNameKeys::seCancel);
    m_RequestRamenManager.CloseRequestReceipt();
    m_Changer.Pop();
    m_RequestRamenManager.SendReceipedInformation();
    // Pushed after the Pop, which would otherwise take the help away and not the receipt.
    if (!m_RamenHelpChecker.isFinishFirstRamenRequest)
        m_Changer.Push(ModalIndex::RamenHelp);
}

std::string RequestRamenReceipt::NameOf(int customerId) const
{
    // An unknown customer gets an empty name, and the receipt still opens.
    const CustomerMasterData* const customer = FindById(m_CustomerDataList, customerId);
    return customer ? customer->m_Name : "";
}
}
