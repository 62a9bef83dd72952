/*
 * Keeps the create points growing with time. The count and its start time live in
 * m_RamenCreatePointData, and m_Regeneration works on those same two fields, so loading, refilling
 * and ticking all change one state. Tick moves it on by the frame's time, while Load and the
 * return from the background make up for time that no tick covered.
 */
#include "ramen/create/RamenCreatePointController.h"

#include "framework/services/ApplicationBackgroundObserver.h"
#include "framework/services/ITimer.h"

namespace Kettlemoor
{
RamenCreatePointController::RamenCreatePointController(IApplicationBackgroundObserver& background, const ITimer& timer,
                                                       const IClock& clock, IParameter& parameter)
    : m_Timer(timer), m_Max(parameter.m_maxRamenCP),
      m_Regeneration(m_RamenCreatePointData.m_RamenCreatePoint, m_RamenCreatePointData.m_RecoverStartTime, clock)
{
    background.isBackground().Changes().Subscribe(*this, [this](bool isBackground) {
        // Going to the background needs no work here, since the time spent there is made up in one
        // step on the way back.
        if (!isBackground)
            m_Regeneration.CatchUp(m_Max);
    });
}

void RamenCreatePointController::Load(const RamenCreatePointData& ramenCreatePointData)
{
    // The stored values must be in place first, because catching up starts from them.
    m_RamenCreatePointData = ramenCreatePointData;
    m_Regeneration.CatchUp(m_Max);
}

void RamenCreatePointController::FullRecover()
{
    // Sets the count straight to the maximum and raises m_OnFullRecover alone. Listeners of
    // m_OnUpdate hear of it at the next Tick.
    m_RamenCreatePointData.m_RamenCreatePoint = m_Max;
    m_OnFullRecover.Publish();
}

RamenCreatePointViewData RamenCreatePointController::CreateViewData() const
{
    return RamenCreatePointViewData::From(m_RamenCreatePointData.m_RamenCreatePoint, m_Max,
                                          TimeSpan::FromSeconds(GetRecoverTime()));
}

void RamenCreatePointController::Tick()
{
    // The timer counts in milliseconds and the regeneration in seconds, hence the division.
    m_Regeneration.Advance(m_Timer.deltaTimeMillisecond() / 1000, m_Max);
    m_OnUpdate.Publish();
}
}
