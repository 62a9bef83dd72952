#pragma once

#include "kitchen/facilities/FacilityRepository.h"

namespace Kettlemoor
{
class IFacilityPresenter;

// The shop's upgrades: it turns one on, shows it in the room and tells everybody, and answers what they are worth.
class Facility : public IFacility, public IFacilityGetter
{
public:
    Facility(FacilityRepository& repository, IFacilityPresenter& presenter);

    using IFacility::Enable;
    void Enable(FacilityEffect effect, int index) override;
    void Load() final;

    // Also for one that was on already.
    Observable<FacilityData>& onEnable() override { return m_OnEnable; }
    bool GetEnable(FacilityEffect effect, int index) const override { return m_Repository.GetEnable(effect, index); }
    int GetInt(FacilityEffect effect, int index) const override { return m_Repository.GetInt(effect, index); }
    float GetFloat(FacilityEffect effect, int index) const override { return m_Repository.GetFloat(effect, index); }
    int GetEnableSeatCount() const override { return m_Repository.GetAllInt(FacilityEffect::CustomerSeat); }
    int GetEnableFoodStockCount() const override { return m_Repository.GetAllInt(FacilityEffect::FoodStock); }
    std::vector<FacilityData> GetAllData(FacilityEffect effect) const override
    {
        return m_Repository.GetEffectDataList(effect);
    }

private:
    FacilityRepository& m_Repository;
    IFacilityPresenter& m_Presenter;
    Subject<FacilityData> m_OnEnable;
};
}
