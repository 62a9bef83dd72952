/*
 * Reports a tap on the icon, by pointer 0 alone, to whoever plays the main story.
 */
#include "story/trigger/StoryTriggerView.h"

#include "framework/controls/ButtonBase.h"

namespace Kettlemoor
{
StoryTriggerView::StoryTriggerView(Node& node) : Component(node), m_StoryIcon(Part<ButtonBase>("m_StoryIcon"))
{
    m_StoryIcon.onClick().Subscribe(*this, [this](const Engine::Pointer& pointer) { OnClick(pointer); });
}

void StoryTriggerView::OnClick(const Engine::Pointer& pointer)
{
    if (pointer.id != 0)
        return;
    // Hidden before publishing, because a subscriber may show it again at once, as PlayMainStory
    // does; hiding it afterwards would undo that.
    m_StoryIcon.SetActive(false);
    m_OnMainStory.Publish();
}

bool StoryTriggerView::ActiveMainStory()
{
    const bool wasHidden = !m_StoryIcon.IsActive();
    m_StoryIcon.SetActive(true);
    return wasHidden;
}
}
