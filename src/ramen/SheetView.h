#pragma once

#include "foundation/ViewKit.h"

namespace Kettlemoor
{
// A dialog's view that is closed by its button or, if it has a mask of its own, by a tap beside it.
class SheetView : public ModalViewBase
{
public:
    explicit SheetView(Node& node) : ModalViewBase(node)
    {
        m_OnCloseObserve.Relay(*this, Part<ButtonBase>("m_CloseButton").onClickObserve());
        if (ButtonBase* const maskButton = OptionalPart<ButtonBase>("m_MaskButton"))
            m_OnCloseObserve.Relay(*this, maskButton->onClickObserve());
    }

    Observable<>& onCloseObserve() { return m_OnCloseObserve; }

private:
    Subject<> m_OnCloseObserve;
};
}
