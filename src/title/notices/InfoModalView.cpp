#include "title/notices/InfoModalView.h"

namespace Kettlemoor
{
InfoModalView::InfoModalView(Node& node) : ViewBase(node)
{
    for (const char* buttonId : {"m_CloseButton", "m_MaskButton"})
        Part<ButtonBase>(buttonId).onClickObserve().Subscribe(
            *this, [this] { m_ChangeModalIndex.Publish(Pendral::ModalDefine::emptyIndex); });
}

// It is kept, so other dialogs may have been made since.
Task<> InfoModalView::Open()
{
    GetNode().MoveToFront();
    co_await ViewBase::Open();
}
}
