/*
 * Runs a countdown whose length is drawn at random between two bounds. UpdateSpanTime consumes it
 * and AddCustomerCount widens the bounds as guests arrive, while events for time, fever and
 * facilities reset the bounds or change the rates. The bounds, the count and the running gap share
 * one record, which Load replaces as a whole.
 */
#include "customers/arrivals/CustomerSpanController.h"

#include "customers/FeverSpeed.h"
#include "foundation/contracts/Game.h"
#include "foundation/contracts/Kitchen.h"

#include <algorithm>

namespace Kettlemoor
{
CustomerSpanController::CustomerSpanController(ITimeZoneController& timeZone, IFacilityGetter& facility,
                                               IFeverChecker& fever, IParameter& parameter, Random& random)
    : m_Facility(facility), m_Parameter(parameter), m_Random(random)
{
    // The bounds must be set before the first draw, which reads them.
    ResetBounds();
    DrawSpan();
    timeZone.onTimeTransition().Subscribe(*this, [this] { ResetBounds(); });
    fever.onEnable().Changes().Subscribe(*this, [this](FeverState state) { OnFever(state); });
    facility.onEnable().Subscribe(*this, [this] { ReadFacility(); });
}

bool CustomerSpanController::UpdateSpanTime()
{
    m_CustomerControllData.m_SpanTime -= DeltaTime() * m_SpanSpeed;
    if (m_CustomerControllData.m_SpanTime > 0)
        return false;
    // The next gap starts from a fresh draw; time by which the last one overran is dropped.
    DrawSpan();
    return true;
}

void CustomerSpanController::AddCustomerCount()
{
    CustomerControllData& data = m_CustomerControllData;
    // In a fever the count stands still, since the increment is never reached. With a maximum of
    // 5, the sixth guest widens the gaps and the count starts again at 0.
    if (m_IsFever || ++data.m_CustomerCount <= m_Parameter.m_CustomerCountMax)
        return;
    data.m_CustomerCount = 0;
    // The facility rate takes its share off the growth: a step of 2 with a rate of 0.25 adds 1.5
    // to both bounds. Both have the same ceiling, so in the end they can meet there.
    const float growth = m_Parameter.m_CustomerAddSpan * (1 - m_FacilityAddSpanRate);
    data.m_SpanMin = std::min(data.m_SpanMin + growth, m_Parameter.m_CustomerAddSpanMax);
    data.m_SpanMax = std::min(data.m_SpanMax + growth, m_Parameter.m_CustomerAddSpanMax);
}

void CustomerSpanController::Load(const CustomerControllData& saveData)
{
    m_CustomerControllData = saveData;
    ReadFacility();
}

void CustomerSpanController::OnFever(FeverState feverState)
{
    m_IsFever = feverState != FeverState::Empty;
    m_SpanSpeed = FeverSpeed(feverState, m_Parameter.m_SpanSpeed, m_Parameter.m_FeverSpanSpeed,
                             m_Parameter.m_SuperFeverSpanSpeed);
    // The end of a fever only restores the speed; the bounds stay as the fever set them.
    if (m_IsFever)
        ResetBounds();
}

// A gap that is already running keeps its length.
void CustomerSpanController::ResetBounds()
{
    m_CustomerControllData.m_SpanMin = m_Parameter.m_CustomerSpanMin;
    m_CustomerControllData.m_SpanMax = m_Parameter.m_CustomerSpanMax;
}

void CustomerSpanController::DrawSpan()
{
    CustomerControllData& data = m_CustomerControllData;
    data.m_SpanTime = m_Random.Range(data.m_SpanMin, data.m_SpanMax);
}

void CustomerSpanController::ReadFacility()
{
    m_FacilityAddSpanRate = m_Facility.GetFloat(FacilityEffect::CustomerSpan, -1);
}
}
