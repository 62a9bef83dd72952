#pragma once

#include "foundation/ViewKit.h"

namespace Kettlemoor
{
// A view that asks to be closed at a tap on its close button, or anywhere outside its window.
template <class Base>
class ClosableView : public Base
{
public:
    explicit ClosableView(Node& node) : Base(node)
    {
        for (const char* buttonId : {"m_CloseButton", "m_MaskButton"})
            m_OnClose.Relay(*this, node.Get(buttonId).As<ButtonBase>().onClickObserve());
    }

    Observable<>& onCloseObserve() { return m_OnClose; }

protected:
    Subject<> m_OnClose;
};
}
