#pragma once

#include "delivery/result/DeliveryResultView.h"
#include "delivery/result/DeliveryResultWaitView.h"
#include "framework/views/Presenter.h"

namespace Kettlemoor
{
// Shows Wynne's return, and after a tap on that the result.
class DeliveryResultPresenter : public Presenter<DeliveryResultView>
{
public:
    explicit DeliveryResultPresenter(ITemplateLoader& loader);

    using Presenter::Open;
    Task<> Open(DeliveryResultViewData viewData, std::string customerName);
    // Closes whichever view is open.
    Task<> Close() override;
    void Dispose() override;
    // Does what a tap on the open view's button would.
    void Proceed();

private:
    Task<> OpenResult();

    Presenter<DeliveryResultWaitView> m_Wait;
    Owner m_HandOver;
};
}
