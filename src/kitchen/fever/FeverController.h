#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
class FacilityObjectManager;
class IFeverPresenter;

// A fever is a quarter of a minute in which the whole shop runs faster. This keeps its time and announces it; what
// it changes is up to each listener. It is not saved.
class FeverController : public IFeverController, public IFeverChecker
{
public:
    FeverController(IFeverPresenter& presenter, ITimer& timer, IFacilityGetter& facilityGetter,
                    FacilityObjectManager& facilityObjects);

    ReadOnlyReactiveProperty<FeverState>& onEnable() override { return m_OnEnable; }
    // During a fever, it begins afresh.
    void StartFever() override;

    void Tick();

private:
    void EndFever();

    IFeverPresenter& m_Presenter;
    ITimer& m_Timer;
    IFacilityGetter& m_FacilityGetter;
    FacilityObjectManager& m_FacilityObjects;
    ReactiveProperty<FeverState> m_OnEnable;
    float m_FeverTimeMillisecond = 0;
};
}
