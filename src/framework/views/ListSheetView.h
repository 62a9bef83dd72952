#pragma once

#include "engine/scene/Prototype.h"
#include "engine/ui/ScrollView.h"
#include "framework/views/ClosableView.h"
#include "framework/views/ModalViewBase.h"

namespace Pendral
{
// A sheet of rows. The rows last from an opening to its closing; how far they were scrolled is kept for the next.
class ListSheetView : public ClosableView<ModalViewBase>
{
public:
    using ClosableView::ClosableView;

    // It has finished opening.
    Observable<>& onOpen() { return m_OnOpen; }

    Task<> Open() override;
    Task<> Close() override;

protected:
    static constexpr float s_Top = 1;

    virtual void ClearRows() { m_ScrollRect.Content().DestroyChildren(); }

    Engine::ScrollView& m_ScrollRect = Part<Engine::ScrollView>("m_ScrollRect");
    Engine::Prototype& m_ContentTemplate = Part<Engine::Prototype>("m_ContentTemplate");

private:
    Subject<> m_OnOpen;
    float m_ScrollPosition = s_Top;
};
}
