#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "foundation/ViewKit.h"
#include "foundation/data/Enums.h"

namespace Kettlemoor
{
// A banner that announces a fever, and a gauge that stays to show how much of it is left.
class FeverView : public Component
{
public:
    using Component::Component;

    void Play(FeverState state);
    void UpdateGauge(float gauge) { m_Gauge.fillAmount = gauge; }
    void End();

private:
    Task<> HideInfoLater();

    Node& m_Info = Part("m_Info");
    Node& m_Icon = Part("m_Icon");
    Node& m_FeverText = Part("m_FeverText");
    Node& m_SuperFeverText = Part("m_SuperFeverText");
    Image& m_Gauge = Part<Image>("m_Gauge");
    Particles& m_Particle = Part<Particles>("m_Particle");
    Animator& m_Animator = GetNode().As<Animator>();
};
}
