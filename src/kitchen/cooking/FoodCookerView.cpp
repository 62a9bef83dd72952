/*
 * Shows progress or rest as told, and varies the cook's idling on a timer.
 */
#include "kitchen/cooking/FoodCookerView.h"

namespace Kettlemoor
{
void FoodCookerView::UpdateRest()
{
    ShowProgress(false);
    // Rest is reported on every idle frame; without this check Idle would keep restarting and cut
    // Idle2 short.
    if (!IsIn("Cook"))
        return;
    m_CookStaffAnimator.Play("Idle");
    m_WaitTime = s_WaitTimeMax;
}

void FoodCookerView::UpdateCookTime(float cookTime, float cookTimeMax, int cookCount)
{
    ShowProgress(true);
    // A batch without cooking time shows as full, which avoids a division by zero.
    const float progress = cookTimeMax > 0 ? cookTime / cookTimeMax : 1;
    m_CookClockHand.rotation = progress * 360;
    m_Bar.fillAmount = progress;
    m_CookCount.SetText(std::to_string(cookCount));
    if (!IsIn("Cook"))
        m_CookStaffAnimator.Play("Cook");
}

void FoodCookerView::Update()
{
    m_WaitTime -= DeltaTime();
    if (m_WaitTime > 0)
        return;
    m_WaitTime = s_WaitTimeMax;
    if (IsIn("Idle"))
        m_CookStaffAnimator.Play("Idle2");
}

void FoodCookerView::ShowProgress(bool isShown)
{
    m_Progress.SetActive(isShown);
    m_CookEffect.SetActive(isShown);
}
}
