#pragma once

#include "engine/ui/ScrollView.h"
#include "foundation/ViewKit.h"

namespace Kettlemoor
{
class StaffRollView : public ViewBase
{
public:
    using ViewBase::ViewBase;

    Observable<>& onCloseObserve() { return m_CloseButton.onClickObserve(); }

    Task<> Open() override;
    Task<> Close() override;

private:
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    ScrollView& m_Scroll = Part<ScrollView>("m_Scroll");
    // The share of the whole roll that passes in a second.
    float m_ScrollSpeed = Setting().Number("m_ScrollSpeed", 1);
    Owner m_Rolling;
};
}
