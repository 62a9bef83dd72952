/*
 * Keeps the hint points and, for each sheet asked about, an entry listing its open slots. Use and
 * GetOpenHintSaveData both go through EntryOf, which adds a missing entry, so neither needs the
 * sheet to be registered beforehand. The points and the entries sit together in
 * m_RamenHintSaveData, which is what gets saved and loaded.
 */
#include "ramen/hint/RamenHintController.h"

#include "foundation/data/FindById.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
constexpr int s_MaxPoint = 9999;

int ClampPoints(std::int64_t points)
{
    // Holds the sum between 0 and s_MaxPoint: 9990 + 20 gives 9999, and 5 - 8 gives 0. The caller
    // adds in 64 bits, so the sum cannot overflow before it is cut.
    return static_cast<int>(std::clamp<std::int64_t>(points, 0, s_MaxPoint));
}

// The slots that a sheet does not use count as open.
RamenHintOpenData FirstEntryOf(const RamenHintData& sheet)
{
    // With the prices {0, 3, 5, unusedSlot} the new entry starts with the list {3}.
    RamenHintOpenData entry{.m_HintId = sheet.m_Id};
    for (int slot = 0; slot < std::ssize(sheet.m_NeedPoint); ++slot)
        if (sheet.m_NeedPoint[slot] == RamenHintData::unusedSlot)
            entry.m_OpenHintList.push_back(slot);
    return entry;
}
}

RamenHintController::RamenHintController(IParameter& parameter)
    : m_RamenHintSaveData{.m_RamenHintPoint = parameter.m_DefaultRamenHintPoint}
{
}

bool RamenHintController::Use(const RamenHintData& ramenHintData, int openHintIndex)
{
    std::vector<int>& openSlots = EntryOf(ramenHintData).m_OpenHintList;
    // An index outside the price list makes at() throw std::out_of_range before any points are
    // taken.
    const int price = ramenHintData.m_NeedPoint.at(static_cast<std::size_t>(openHintIndex));
    if (points() < price || std::ranges::count(openSlots, openHintIndex) > 0)
        return false;
    // 12 points and a price of 5 leave 7. A price below zero costs nothing, where a plain
    // subtraction would add points.
    m_RamenHintSaveData.m_RamenHintPoint -= std::max(price, 0);
    openSlots.push_back(openHintIndex);
    // Published last, so that listeners already find the lowered points and the slot in the list.
    m_OnOpen.Publish(openHintIndex);
    return true;
}

void RamenHintController::AddPoint(int addPoint)
{
    m_RamenHintSaveData.m_RamenHintPoint = ClampPoints(std::int64_t{points()} + addPoint);
    m_OnUpdatePoint.Publish();
}

void RamenHintController::SetPointDebug(int pointValue)
{
    m_RamenHintSaveData.m_RamenHintPoint = ClampPoints(pointValue);
}

RamenHintOpenData& RamenHintController::EntryOf(const RamenHintData& sheet)
{
    return FindOrAdd(m_RamenHintSaveData.m_RamenHintOpenDataList, &RamenHintOpenData::m_HintId, sheet.m_Id,
                     [&] { return FirstEntryOf(sheet); });
}
}
