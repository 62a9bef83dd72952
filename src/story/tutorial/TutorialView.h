#pragma once

#include "story/tutorial/Spotlight.h"
#include "story/tutorial/TutorialStepView.h"

namespace Kettlemoor
{
// Shows one step's panel at a time, over a shade. A step without a panel just takes no taps.
class TutorialView : public ViewBase
{
public:
    explicit TutorialView(Node& node);

    // A panel's next button has been used.
    Observable<TutorialStep>& onNext() { return m_OnNext; }

    void View(TutorialStep step);
    void Set(TutorialStep step) { View(step); }
    void Tick(float) {}

    void Update() override;

private:
    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    Node& m_MaskButton = Part("m_MaskButton");
    Spotlight& m_Spotlight = Attach<Spotlight>("m_Spotlight");
    const std::vector<TutorialStepView*> m_TutorialStepList = AttachAll<TutorialStepView>("Step");
    TutorialStepView* m_Panel = nullptr;
    Subject<TutorialStep> m_OnNext;
};
}
