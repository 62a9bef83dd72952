#pragma once

#include "framework/controls/ButtonBase.h"

namespace Pendral
{
// A view that asks to be closed at a tap on its close button or, if it has a mask of its own, beside its window.
template <class Base>
class ClosableView : public Base
{
public:
    explicit ClosableView(Engine::Node& node) : Base(node)
    {
        m_OnClose.Relay(*this, node.Get("m_CloseButton").As<ButtonBase>().onClickObserve());
        if (Engine::Node* const mask = node.Find("m_MaskButton"))
            m_OnClose.Relay(*this, mask->As<ButtonBase>().onClickObserve());
    }

    Observable<>& onCloseObserve() { return m_OnClose; }

protected:
    Subject<> m_OnClose;
};
}
