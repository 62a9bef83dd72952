/*
 * Spreads one set of view data over the recovery gauge, with the count written against its
 * maximum, as in "3 / 10".
 */
#include "ramen/create/RamenCreatePointGauge.h"

namespace Kettlemoor
{
void RamenCreatePointGauge::Show(const RamenCreatePointViewData& data)
{
    m_Gauge.Show(data.m_RamenCreatePoint, Format("{0} / {1}", data.m_RamenCreatePoint, data.m_RamenCreatePointMax),
                 data.m_Gauge, data.m_RecoverSpanStr);
}
}
