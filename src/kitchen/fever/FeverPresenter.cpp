/*
 * Forwards the fever to a view made on the first Play and reused; until it exists, gauge updates
 * and endings are dropped.
 */
#include "kitchen/fever/FeverPresenter.h"

#include "framework/views/TemplateLoader.h"
#include "kitchen/fever/FeverView.h"

namespace Kettlemoor
{
void FeverPresenter::UpdateGauge(float gauge)
{
    if (m_View)
        m_View->UpdateGauge(gauge);
}

void FeverPresenter::End()
{
    if (m_View)
        m_View->End();
}

Task<> FeverPresenter::PlayAsync(FeverState state)
{
    // Marked before the wait, so a second Play meanwhile creates no second view.
    if (!std::exchange(m_IsViewRequested, true))
        m_View = *co_await m_TemplateLoader.Create<FeverView>("FeverView", SceneAnchorIndex::InformationCanvasArea);
    if (m_View)
        m_View->Play(state);
}
}
