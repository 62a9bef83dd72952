#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/RamenViewData.h"
#include "framework/views/Flourish.h"

namespace Kettlemoor
{
// The create points and the time until they are full. It hops when they rise.
class RamenCreatePointGauge : public Component
{
public:
    using Component::Component;

    void Show(const RamenCreatePointViewData& data);
    void PlayFullRecover() { m_FullRecover.Play(); }

private:
    Label& m_RamenCreatePoint = Part<Label>("m_RamenCreatePoint");
    Label& m_RamenCreatePointRecover = Part<Label>("m_RamenCreatePointRecover");
    Image& m_RamenCreatePointGauge = Part<Image>("m_RamenCreatePointGauge");
    Animator& m_RecoverIconAnimator = Part<Animator>("m_RecoverIconAnimator");
    Animator& m_RecoverCountAnimator = Part<Animator>("m_RecoverCountAnimator");
    Pendral::Flourish m_FullRecover{Part<Animator>("m_FullRecoverAnimator")};
    int m_BeforeRamenCreatePoint = 0;
};
}
