#pragma once

#include "engine/animation/Animator.h"
#include "foundation/ViewKit.h"
#include "story/tutorial/TutorialStep.h"

namespace Kettlemoor
{
// One step's panel. It swallows every tap but those on its next button or on its target, the thing in the shop or
// in a dialog that its hand points at. With both, the button lies unseen over the target and is tapped in its stead.
class TutorialStepView : public Component
{
public:
    explicit TutorialStepView(Node& node);

    TutorialStep step() const { return m_Step; }
    Observable<>& onClick() { return m_OnClick; }
    // It has left, after a tap on its button.
    Observable<TutorialStep>& onNext() { return m_OnNext; }

    // The part of the screen that it is about, which may be empty.
    Engine::Rect LitArea() const;

    void OnEnable() override { Update(); }
    void Update() override;

private:
    Node* FindOnScreen(std::string_view path) const;
    void PointAt(Node& target);
    Task<> Leave();

    const TutorialStep m_Step = TutorialStepNamed(Setting().Text("m_Step"));
    ButtonBase* const m_NextButton = OptionalPart<ButtonBase>("m_NextButton");
    Node* const m_Hand = OptionalPart("m_Hand");
    Animator* const m_Animator = GetNode().FindComponent<Animator>();
    Subject<> m_OnClick;
    Subject<TutorialStep> m_OnNext;
};
}
