/*
 * Shows and hides the curtain's two parts around its animations, and hides both at construction.
 */
#include "framework/transition/TransitionView.h"

namespace Pendral
{
TransitionView::TransitionView(Engine::Node& node) : Component(node)
{
    Show(false);
}

Task<> TransitionView::StartView()
{
    // The mask goes up a frame ahead of the fade and the animation.
    m_Mask.SetActive(true);
    co_await NextFrame();
    Show(true);
    co_await AnimationUtility::AnimationListAsync(m_AnimatorList, "MoveIn");
}

Task<> TransitionView::EndView()
{
    co_await NextFrame();
    co_await AnimationUtility::AnimationListAsync(m_AnimatorList, "MoveOut");
    // Comes after the wait, or the parts would vanish before "MoveOut" had been seen.
    Show(false);
}

void TransitionView::Show(bool shown)
{
    m_Fade.SetActive(shown);
    m_Mask.SetActive(shown);
}
}
