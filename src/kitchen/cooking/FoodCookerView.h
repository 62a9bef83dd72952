#pragma once

#include "engine/animation/Animator.h"
#include "foundation/ViewKit.h"
#include "kitchen/cooking/IFoodCookerPresenter.h"

namespace Kettlemoor
{
// The cook at his stove, with a clock, a bar and the length of the queue over him while he works.
class FoodCookerView : public Component, public IFoodCookerPresenter
{
public:
    using Component::Component;

    void UpdateRest() override;
    void UpdateCookTime(float cookTime, float cookTimeMax, int cookCount) override;

    void Update() override;

private:
    // Seconds between his tastings of the broth.
    static constexpr float s_WaitTimeMax = 10;

    bool IsIn(std::string_view state) const { return m_CookStaffAnimator.StateName() == state; }
    void ShowProgress(bool isShown);

    Node& m_Progress = Part("m_Progress");
    Image& m_Bar = Part<Image>("m_Bar");
    Node& m_CookClockHand = Part("m_CookClockHand");
    Label& m_CookCount = Part<Label>("m_CookCount");
    Node& m_CookEffect = Part("m_CookEffect");
    Animator& m_CookStaffAnimator = Part<Animator>("m_CookStaffAnimator");
    float m_WaitTime = s_WaitTimeMax;
};

using FoodCookerPresenter = FoodCookerView;
}
