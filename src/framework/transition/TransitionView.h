/*
 * Declares the view behind a transition, which covers the screen in StartView() and uncovers it in
 * EndView().
 */
#pragma once

#include "framework/transition/Transition.h"
#include "framework/views/AnimationUtility.h"

namespace Pendral
{
// The curtain between scenes.
class TransitionView : public Engine::Component, public ITransitionView
{
public:
    explicit TransitionView(Engine::Node& node);

    Task<> StartView() override;
    Task<> EndView() override;

private:
    void Show(bool shown);

    AnimationUtility::AnimatorList m_AnimatorList = AnimationUtility::AnimatorsOf(GetNode());
    // Both parts are bound before the constructor's body runs, which already needs them for
    // Show(false).
    Engine::Node& m_Fade = Part("m_Fade");
    Engine::Node& m_Mask = Part("m_Mask");
};
}
