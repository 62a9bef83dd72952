#pragma once

#include "story/trigger/StoryTriggerPresenter.h"

namespace Kettlemoor
{
// An icon that is always new and never tapped.
class MockStoryTriggerPresenter : public IStoryTriggerPresenter
{
public:
    Observable<>& onMainStory() override { return m_OnMainStory; }
    bool ActiveMainStory() override { return true; }

private:
    Subject<> m_OnMainStory;
};
}
