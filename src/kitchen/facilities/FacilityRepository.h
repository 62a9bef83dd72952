#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
// Every facility, and which of them the shop has. An id is an effect id, or -1 for the first entry of the effect.
class FacilityRepository : public IFacilityRepository
{
public:
    explicit FacilityRepository(std::vector<FacilityData> masterList);

    const std::vector<FacilityData>& dataList() const override { return m_DataList; }
    void SetDataList(std::vector<FacilityData> dataList) { m_DataList = std::move(dataList); }

    // For these two, a facility that does not exist is an argument error.
    void Enable(FacilityEffect effect, int id);
    bool GetEnable(FacilityEffect effect, int id) const;

    // A facility that is off, or does not exist, counts as 0.
    int GetInt(FacilityEffect effect, int id) const;
    int GetAllInt(FacilityEffect effect) const;
    float GetFloat(FacilityEffect effect, int id) const;

    const FacilityData* GetFacilityData(FacilityEffect effect, int id) const;
    std::vector<FacilityData> GetEffectDataList(FacilityEffect effect) const;
    // Those that coins buy.
    std::vector<FacilityData> GetCoinDataList() const;
    // The rows of the facility list: the levels of one facility share a row.
    std::vector<FacilityViewData> CreateViewData() const;

    void Load(const std::vector<FacilityData>& facilityDataList) override;

private:
    std::vector<FacilityData> m_DataList;
};
}
