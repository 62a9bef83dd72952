#pragma once

#include "debug/menu/DebugEntity.h"
#include "engine/scene/Prototype.h"
#include "foundation/ViewKit.h"

namespace Kettlemoor
{
// Lists the effects. The rows are made anew for every opening, so their numbers start empty.
class DebugView : public ClosableView<ModalViewBase>
{
public:
    using ClosableView::ClosableView;

    Observable<DebugEntity::EffectData>& onDebug() { return m_OnDebug; }

    Task<> Open() override;
    Task<> Close() override;

private:
    void AddRow(DebugEntity::Effect effect);

    Node& m_LayoutGroup = Part("m_LayoutGroup");
    Prototype& m_ContentTemplate = Part<Prototype>("m_ContentTemplate");
    Subject<DebugEntity::EffectData> m_OnDebug;
};
}
