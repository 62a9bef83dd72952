/*
 * Ties the labels, bar and animators of the create points to the shared RecoveryGauge, which Show
 * feeds. The full recovery has a flourish of its own, which plays when PlayFullRecover is called
 * and not as a result of Show.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/RamenViewData.h"
#include "foundation/player/RecoveryGauge.h"
#include "framework/views/Flourish.h"

namespace Kettlemoor
{
// The create points and the time until they are full.
class RamenCreatePointGauge : public Component
{
public:
    using Component::Component;

    void Show(const RamenCreatePointViewData& data);
    void PlayFullRecover() { m_FullRecover.Play(); }

private:
    // Designated initialisers have to follow the order in which the struct declares its fields, so
    // these lines cannot be shuffled.
    RecoveryGauge m_Gauge{{.points = Part<Label>("m_RamenCreatePoint"),
                           .timeUntilFull = Part<Label>("m_RamenCreatePointRecover"),
                           .bar = Part<Image>("m_RamenCreatePointGauge"),
                           .icon = Part<Animator>("m_RecoverIconAnimator"),
                           .plusOne = Part<Animator>("m_RecoverCountAnimator")}};
    Pendral::Flourish m_FullRecover{Part<Animator>("m_FullRecoverAnimator")};
};
}
