#pragma once

#include "framework/views/AnimationUtility.h"

namespace Pendral
{
// A part of a view that is shown for as long as its "MoveIn" lasts. Playing it again starts it over.
class Flourish : public Owner
{
public:
    explicit Flourish(Engine::Animator& animator) : m_Animator(animator) {}

    void Play()
    {
        StopActivities();
        Run().Forget();
    }

private:
    Task<> Run()
    {
        m_Animator.SetActive(true);
        co_await AnimationUtility::AnimationAsync(m_Animator, "MoveIn");
        m_Animator.SetActive(false);
    }

    Engine::Animator& m_Animator;
};
}
