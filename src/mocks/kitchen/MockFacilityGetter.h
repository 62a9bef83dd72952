/*
 * Reports fixed facilities, whatever effect is asked about. The single lookups and the two counts
 * are constants, and GetAllData builds a fresh list on each call, so a caller may change its copy.
 */
#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
// Every effect has three entries of two, the first of them on. Asked by index, nothing is on.
class MockFacilityGetter : public IFacilityGetter
{
public:
    Observable<FacilityData>& onEnable() override { return m_OnEnable; }

    // False even for an entry that GetAllData lists as enabled, so a test should lean on one of
    // the two views.
    bool GetEnable(FacilityEffect, int) const override { return false; }
    int GetInt(FacilityEffect, int) const override { return 0; }
    float GetFloat(FacilityEffect, int) const override { return 0; }
    int GetEnableSeatCount() const override { return 12; }
    int GetEnableFoodStockCount() const override { return 6; }

    std::vector<FacilityData> GetAllData(FacilityEffect effect) const override
    {
        std::vector<FacilityData> list;
        // The same number serves as id and effect id: 1 is on, 2 and 3 are off.
        for (const int id : {1, 2, 3})
            list.push_back({.m_Id = id,
                            .m_Effect = effect,
                            .m_EffectId = id,
                            .m_Int = 2,
                            .m_DefaultEnable = id == 1,
                            .m_Enable = id == 1});
        return list;
    }

private:
    Subject<FacilityData> m_OnEnable;
};
}
