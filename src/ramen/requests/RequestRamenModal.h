/*
 * Declares the dialog that joins the request manager, which supplies the rows, to the workbench,
 * which receives the chosen one. Connect ties the view's events to OpenNext and m_OnOpen.
 */
#pragma once

#include "framework/modals/Dialog.h"
#include "ramen/requests/RequestRamenModalView.h"

namespace Kettlemoor
{
class CreateRamenManager;
class IInterstitialChecker;
class RequestRamenManager;

using RequestRamenPresenter = Presenter<RequestRamenModalView>;

// The list of requests. An open one leads to the workbench, a developed one to its recipe.
class RequestRamenModal : public Dialog<RequestRamenPresenter>
{
public:
    RequestRamenModal(DialogContext& context, RequestRamenManager& requests, CreateRamenManager& workbench,
                      IInterstitialChecker& interstitial);

    // Relayed from the view, so a listener needs only the dialog.
    Observable<>& onOpen() { return m_OnOpen; }

    Task<> Begin() override;

private:
    void Connect(View& view) override;
    void Dismiss() override;
    void OpenNext(const RequestRamenDetailData& row);

    // Held by reference, as are the next two, so they must outlive the dialog.
    RequestRamenManager& m_RequestRamenManager;
    CreateRamenManager& m_CreateRamenManager;
    IInterstitialChecker& m_InterstitialChecker;
    Subject<> m_OnOpen;
};
}
