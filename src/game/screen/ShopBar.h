#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/ScreenIndex.h"

namespace Kettlemoor
{
// What the header and the bottom bar have in common: buttons that ask for dialogs.
class ShopBar : public ViewBase
{
public:
    using ViewBase::ViewBase;

    Observable<ModalIndex>& changeModalIndex() { return m_ChangeModalIndex; }
    // Silent for as long as the shop has only the one menu.
    Observable<MenuIndex>& changeMenuIndex() { return m_ChangeMenuIndex; }

protected:
    void Opens(std::string_view button, ModalIndex index)
    {
        Observable<>& taps = Part<ButtonBase>(button).onClickObserve();
        taps.Subscribe(*this, [this, index] { m_ChangeModalIndex.Publish(index); });
    }

private:
    Subject<ModalIndex> m_ChangeModalIndex;
    Subject<MenuIndex> m_ChangeMenuIndex;
};
}
