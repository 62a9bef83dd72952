#include "framework/views/ModalViewBase.h"

#include "framework/masks/ModalMaskController.h"

namespace Pendral
{
ModalViewBase::ModalViewBase(Engine::Node& node) : ViewBase(node), m_ModalMaskController(Service<ModalMaskController>())
{
    // The backdrop lies under all the dialogs, so it does not keep taps from one that shows round this one's edges.
    node.blocksTaps = true;
}

Task<> ModalViewBase::Open()
{
    Record("Open Modal view", "OPEN_MODAL_VIEW");
    m_ModalMaskController.Count(GetNode());
    GetNode().MoveToFront();
    co_await WhenAll(ViewBase::Open(), m_ModalMaskController.Open());
}

Task<> ModalViewBase::Close()
{
    Record("Close Modal view", "CLOSE_MODAL_VIEW");
    m_ModalMaskController.Uncount(GetNode());
    co_await WhenAll(ViewBase::Close(), m_ModalMaskController.CheckClose());
}
}
