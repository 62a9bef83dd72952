#pragma once

#include "engine/scene/Prototype.h"
#include "engine/ui/ScrollView.h"
#include "ramen/SheetView.h"

namespace Kettlemoor
{
// A sheet of rows. The rows last from an opening to its closing; how far they were scrolled is kept for the next.
class ListSheetView : public SheetView
{
public:
    using SheetView::SheetView;

    // It has finished opening.
    Observable<>& onOpen() { return m_OnOpen; }

    Task<> Open() override;
    Task<> Close() override;

protected:
    static constexpr float s_Top = 1;

    virtual void ClearRows() { m_ScrollRect.Content().DestroyChildren(); }

    ScrollView& m_ScrollRect = Part<ScrollView>("m_ScrollRect");
    Prototype& m_ContentTemplate = Part<Prototype>("m_ContentTemplate");

private:
    Subject<> m_OnOpen;
    float m_ScrollPosition = s_Top;
};
}
