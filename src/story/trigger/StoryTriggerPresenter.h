#pragma once

#include "story/trigger/StoryTriggerView.h"

namespace Kettlemoor
{
// The main story's icon, as the rules see it.
class IStoryTriggerPresenter
{
public:
    virtual ~IStoryTriggerPresenter() = default;

    // It has been tapped, and has hidden itself.
    virtual Observable<>& onMainStory() = 0;
    // Shows it. True if it was hidden until now.
    virtual bool ActiveMainStory() = 0;
};

class StoryTriggerPresenter : public IStoryTriggerPresenter
{
public:
    explicit StoryTriggerPresenter(StoryTriggerView& view) : m_View(view) {}

    Observable<>& onMainStory() override { return m_View.onMainStory(); }
    bool ActiveMainStory() override { return m_View.ActiveMainStory(); }

private:
    StoryTriggerView& m_View;
};
}
