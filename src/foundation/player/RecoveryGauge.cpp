/*
 * Writes the current points to the view and plays animations when they have risen since the last
 * call. The number animation plays for a gain of exactly one; a larger gain moves only the icon.
 */
#include "foundation/player/RecoveryGauge.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Kettlemoor
{
void RecoveryGauge::Show(int points, std::string pointsText, float fraction, std::string timeUntilFull)
{
    const int gain = points - std::exchange(m_Points, points);
    if (gain > 0)
        m_Parts.icon.Play("StaminaRecoverry");
    if (gain == 1)
        m_Parts.plusOne.Play("StaminaNumber");

    m_Parts.points.SetText(std::move(pointsText));
    m_Parts.bar.fillAmount = fraction;
    m_Parts.timeUntilFull.SetText(std::move(timeUntilFull));
}
}
