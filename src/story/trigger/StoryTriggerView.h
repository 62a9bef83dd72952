#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// The mark over the kitchen that says an episode of the main story is waiting. A tap hides it.
class StoryTriggerView : public Component
{
public:
    explicit StoryTriggerView(Node& node);

    Observable<>& onMainStory() { return m_OnMainStory; }

    void OnClick(const Engine::Pointer& pointer);
    // True if it was hidden until now.
    bool ActiveMainStory();

private:
    ButtonBase& m_StoryIcon;
    Subject<> m_OnMainStory;
};
}
