/*
 * Keeps one flat list of facilities and answers by effect and effect id what is owned and what it
 * is worth. The lookups by id share Find, which takes the first match, so the order of the list
 * decides what -1 returns. CreateViewData folds the same list into rows by following m_NeedId, and
 * Load lays saved ownership over it.
 */
#include "kitchen/facilities/FacilityRepository.h"

#include "foundation/data/FindById.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Kettlemoor
{
namespace
{
// The list's constness carries over to the result, so Enable gets a writable entry and the const
// getters a read-only one. The pointer leads into the list and is lost if SetDataList replaces it.
auto* Find(auto& dataList, FacilityEffect effect, int id)
{
    const auto found = std::ranges::find_if(dataList, [=](const FacilityData& data) {
        return data.m_Effect == effect && (id == -1 || data.m_EffectId == id);
    });
    return found != dataList.end() ? &*found : nullptr;
}

auto& Require(auto& dataList, FacilityEffect effect, int id)
{
    if (auto* const data = Find(dataList, effect, id))
        return *data;
    throw std::invalid_argument(fmt::format("{} は存在しない設備効果です", ToString(effect)));
}

bool BelongsTo(const FacilityData& data, const FacilityViewData& row)
{
    const int headId = row.m_FacilityData.m_Id;
    // With ids 1, 2 (needs 1) and 3 (needs 2), 2 joins by the head and 3 by the level already
    // added. An entry must therefore follow the one it needs in the list, or it starts its own
    // row.
    return data.m_Id == headId ||
           (data.m_NeedId > 0 && (data.m_NeedId == headId || FindById(row.m_NextFacilityDataList, data.m_NeedId)));
}

void AddLevel(FacilityViewData& row, const FacilityData& data)
{
    std::vector<FacilityData>& levels = row.m_NextFacilityDataList;
    levels.push_back(data);
    const auto owned = static_cast<int>(std::ranges::count_if(levels, &FacilityData::m_Enable));
    // The head is level 1: a head and one of two upgrades owned gives 2 of 3. Without the head the
    // level is 0, whatever else is owned.
    row.m_CurrentLv = row.m_FacilityData.m_Enable ? 1 + owned : 0;
    row.m_MaxLv = 1 + static_cast<int>(levels.size());
}

bool NeverForSale(const FacilityViewData& row)
{
    // A default facility with upgrades keeps its row, since those can still be bought.
    return row.m_FacilityData.m_DefaultEnable && row.m_NextFacilityDataList.empty();
}
}

FacilityRepository::FacilityRepository(std::vector<FacilityData> masterList) : m_DataList(std::move(masterList))
{
    for (FacilityData& data : m_DataList)
        data.m_Enable = data.m_Enable || data.m_DefaultEnable || data.m_Paid;
}

void FacilityRepository::Enable(FacilityEffect effect, int id)
{
    Require(m_DataList, effect, id).m_Enable = true;
}

bool FacilityRepository::GetEnable(FacilityEffect effect, int id) const
{
    return Require(m_DataList, effect, id).m_Enable;
}

int FacilityRepository::GetInt(FacilityEffect effect, int id) const
{
    const FacilityData* const data = GetFacilityData(effect, id);
    return data && data->m_Enable ? data->m_Int : 0;
}

int FacilityRepository::GetAllInt(FacilityEffect effect) const
{
    int sum = 0;
    for (const FacilityData& data : m_DataList)
        if (data.m_Effect == effect && data.m_Enable)
            sum += data.m_Int;
    return sum;
}

float FacilityRepository::GetFloat(FacilityEffect effect, int id) const
{
    const FacilityData* const data = GetFacilityData(effect, id);
    return data && data->m_Enable ? data->m_Float : 0;
}

const FacilityData* FacilityRepository::GetFacilityData(FacilityEffect effect, int id) const
{
    return Find(m_DataList, effect, id);
}

std::vector<FacilityData> FacilityRepository::GetEffectDataList(FacilityEffect effect) const
{
    std::vector<FacilityData> list;
    std::ranges::copy_if(m_DataList, std::back_inserter(list),
                         [effect](const FacilityData& data) { return data.m_Effect == effect; });
    return list;
}

std::vector<FacilityData> FacilityRepository::GetCoinDataList() const
{
    std::vector<FacilityData> list;
    std::ranges::copy_if(m_DataList, std::back_inserter(list),
                         [](const FacilityData& data) { return !data.m_Paid && !data.m_DefaultEnable; });
    return list;
}

std::vector<FacilityViewData> FacilityRepository::CreateViewData() const
{
    std::vector<FacilityViewData> rows;
    for (const FacilityData& data : m_DataList)
    {
        if (data.m_Paid)
            continue;
        const auto row =
            std::ranges::find_if(rows, [&](const FacilityViewData& each) { return BelongsTo(data, each); });
        if (row != rows.end())
            AddLevel(*row, data);
        else
            rows.push_back({.m_FacilityData = data});
    }
    if (const auto row = std::ranges::find_if(rows, NeverForSale); row != rows.end())
        rows.erase(row);
    return rows;
}

void FacilityRepository::Load(const std::vector<FacilityData>& facilityDataList)
{
    // Saved entries that the list lacks are skipped, and listed ones that the save lacks keep
    // their present state. A paid entry stays on even if it was saved as off.
    for (const FacilityData& saved : facilityDataList)
        if (FacilityData* const data = Find(m_DataList, saved.m_Effect, saved.m_EffectId))
            data->m_Enable = saved.m_Enable || data->m_Paid;
}
}
