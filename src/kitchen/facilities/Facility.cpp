/*
 * Turns an upgrade on in the repository, then in the presenter, and only then publishes the data
 * read back from the repository.
 */
#include "kitchen/facilities/Facility.h"

#include "kitchen/facilities/FacilityPresenter.h"

namespace Kettlemoor
{
Facility::Facility(FacilityRepository& repository, IFacilityPresenter& presenter)
    : m_Repository(repository), m_Presenter(presenter)
{
    Load();
}

void Facility::Enable(FacilityEffect effect, int index)
{
    m_Repository.Enable(effect, index);
    m_Presenter.Enable(effect, index);
    m_OnEnable.Publish(*m_Repository.GetFacilityData(effect, index));
}

// Shows what is on already, without telling the subscribers.
void Facility::Load()
{
    for (const FacilityData& data : m_Repository.dataList())
        if (data.m_Enable)
            m_Presenter.Load(data.m_Effect, data.m_EffectId);
}
}
