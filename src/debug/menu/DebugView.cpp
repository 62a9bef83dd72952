/*
 * Builds a row for each known effect before the dialog opens, passes the rows' events on through
 * m_OnDebug, and removes the rows once it has closed.
 */
#include "debug/menu/DebugView.h"

#include "debug/menu/DebugContent.h"

namespace Kettlemoor
{
Task<> DebugView::Open()
{
    m_LayoutGroup.DestroyChildren();
    // Find decides which numbers get a row, so gaps in the range are skipped.
    for (int number = DebugEntity::startEffect; number <= DebugEntity::endEffect; ++number)
        if (const DebugEntity::Effect effect{number}; DebugEntity::Find(effect))
            AddRow(effect);
    co_await ModalViewBase::Open();
}

Task<> DebugView::Close()
{
    co_await ModalViewBase::Close();
    m_LayoutGroup.DestroyChildren();
}

void DebugView::AddRow(DebugEntity::Effect effect)
{
    DebugContent& content = m_ContentTemplate.Copy<DebugContent>(m_LayoutGroup);
    content.Init(effect);
    m_OnDebug.Relay(content, content.onDebug());
}
}
