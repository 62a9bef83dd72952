/*
 * Counts a fever down and tells the presenter and the listeners of its start and end. StartFever
 * fills the time, Tick drains it by the timer's step, and EndFever follows once nothing is left.
 */
#include "kitchen/fever/FeverController.h"

#include "framework/services/ITimer.h"
#include "kitchen/facilities/FacilityObjectManager.h"
#include "kitchen/fever/FeverPresenter.h"

namespace Kettlemoor
{
namespace
{
constexpr float s_FeverTimeMillisecondMax = 15000;
}

FeverController::FeverController(IFeverPresenter& presenter, ITimer& timer, IFacilityGetter& facilityGetter,
                                 FacilityObjectManager& facilityObjects)
    : m_Presenter(presenter), m_Timer(timer), m_FacilityGetter(facilityGetter), m_FacilityObjects(facilityObjects)
{
}

void FeverController::StartFever()
{
    // Filled, not added to: a restart with 4000 left gives 15000, not 19000.
    m_FeverTimeMillisecond = s_FeverTimeMillisecondMax;
    const bool isSuper = m_FacilityGetter.GetEnable(FacilityEffect::FeverPowerup, -1);
    const FeverState state = isSuper ? FeverState::SuperFever : FeverState::Fever;
    m_OnEnable.Force(state);
    m_Presenter.Play(state);
    if (isSuper)
        m_FacilityObjects.PlaySuperFeverAnimation(true);
}

void FeverController::Tick()
{
    if (!IsFever())
        return;
    m_FeverTimeMillisecond -= m_Timer.deltaTimeMillisecond();
    // With 7500 left the gauge reads 0.5.
    m_Presenter.UpdateGauge(m_FeverTimeMillisecond / s_FeverTimeMillisecondMax);
    if (m_FeverTimeMillisecond <= 0)
        EndFever();
}

void FeverController::EndFever()
{
    m_OnEnable.Force(FeverState::Empty);
    m_Presenter.End();
    // Sent after an ordinary fever too, so the end need not remember which kind it was.
    m_FacilityObjects.PlaySuperFeverAnimation(false);
}
}
