/*
 * Runs two views in turn: the result is created and filled first, then the wait view opens, and
 * its enter event closes it and opens the result. That hand-over runs under m_HandOver, so closing
 * or disposing can cut it short.
 */
#include "delivery/result/DeliveryResultPresenter.h"

namespace Kettlemoor
{
// The wait view lies in the modal area too, where it is above the header and can swallow its taps.
DeliveryResultPresenter::DeliveryResultPresenter(ITemplateLoader& loader)
    : Presenter(loader, "DeliveryResultView"), m_Wait(loader, "DeliveryResultWaitView")
{
    m_Wait.onViewCreated().Subscribe(*this, [this](DeliveryResultWaitView* waitView) {
        waitView->onEnter().Subscribe(*this, [this] { OpenResult().Forget(m_HandOver); });
    });
}

Task<> DeliveryResultPresenter::Open(DeliveryResultViewData viewData, std::string customerName)
{
    co_await CreateView();
    m_View->Set(std::move(viewData), customerName);
    co_await m_Wait.Open();
}

Task<> DeliveryResultPresenter::Close()
{
    // Stopped first, or a hand-over still under way could open the result after this has closed
    // it.
    m_HandOver.StopActivities();
    if (m_Wait.view() && m_Wait.view()->IsActive())
        co_await m_Wait.Close();
    if (m_View && m_View->IsActive())
        co_await m_View->Close();
}

void DeliveryResultPresenter::Dispose()
{
    m_HandOver.StopActivities();
    m_Wait.Dispose();
    Presenter::Dispose();
}

void DeliveryResultPresenter::Proceed()
{
    // The wait view has the tap for as long as it is active.
    if (m_Wait.view()->IsActive())
        m_Wait.view()->OnClose();
    else
        m_View->Proceed();
}

Task<> DeliveryResultPresenter::OpenResult()
{
    co_await m_Wait.Close();
    co_await m_View->Open().OwnedBy(m_HandOver);
}
}
