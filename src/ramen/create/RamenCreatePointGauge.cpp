#include "ramen/create/RamenCreatePointGauge.h"

namespace Kettlemoor
{
void RamenCreatePointGauge::Show(const RamenCreatePointViewData& data)
{
    const int gain = data.m_RamenCreatePoint - std::exchange(m_BeforeRamenCreatePoint, data.m_RamenCreatePoint);
    if (gain > 0)
        m_RecoverIconAnimator.Play("StaminaRecoverry");
    if (gain == 1)
        m_RecoverCountAnimator.Play("StaminaNumber");

    m_RamenCreatePoint.SetText(Format("{0} / {1}", data.m_RamenCreatePoint, data.m_RamenCreatePointMax));
    m_RamenCreatePointGauge.fillAmount = data.m_Gauge;
    m_RamenCreatePointRecover.SetText(data.m_RecoverSpanStr);
}
}
