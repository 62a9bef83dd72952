/*
 * Turns taps on the two buttons and the mask into one yes-or-no event, where the mask counts as
 * no.
 */
#include "title/confirm/ConfirmModalView.h"

namespace Kettlemoor
{
ConfirmModalView::ConfirmModalView(Node& node) : ModalViewBase(node)
{
    const auto answers = [this](std::string_view buttonId, bool isYes) {
        Part<ButtonBase>(buttonId).onClickObserve().Subscribe(*this, [this, isYes] { m_SelectConfirm.Publish(isYes); });
    };
    answers("m_YesButton", true);
    answers("m_NoButton", false);
    answers("m_MaskButton", false);
}
}
