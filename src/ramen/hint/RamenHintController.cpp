#include "ramen/hint/RamenHintController.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
constexpr int s_MaxPoint = 9999;

int ClampPoints(std::int64_t points)
{
    return static_cast<int>(std::clamp<std::int64_t>(points, 0, s_MaxPoint));
}
}

RamenHintController::RamenHintController(IParameter& parameter)
    : m_RamenHintSaveData{.m_RamenHintPoint = parameter.m_DefaultRamenHintPoint}
{
}

bool RamenHintController::Use(const RamenHintData& ramenHintData, int openHintIndex)
{
    std::vector<int>& openSlots = EntryOf(ramenHintData).m_OpenHintList;
    const int price = ramenHintData.m_NeedPoint.at(static_cast<std::size_t>(openHintIndex));
    if (points() < price || std::ranges::count(openSlots, openHintIndex) > 0)
        return false;
    m_RamenHintSaveData.m_RamenHintPoint -= std::max(price, 0);
    openSlots.push_back(openHintIndex);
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

// The first look at a sheet makes its entry, in which the slots that it does not use count as open.
RamenHintOpenData& RamenHintController::EntryOf(const RamenHintData& sheet)
{
    std::vector<RamenHintOpenData>& entries = m_RamenHintSaveData.m_RamenHintOpenDataList;
    const auto find = [&] { return std::ranges::find(entries, sheet.m_Id, &RamenHintOpenData::m_HintId); };
    if (find() == entries.end())
    {
        RamenHintOpenData& entry = entries.emplace_back(sheet.m_Id);
        for (std::size_t slot = 0; slot < sheet.m_NeedPoint.size(); ++slot)
            if (sheet.m_NeedPoint[slot] == RamenHintData::unusedSlot)
                entry.m_OpenHintList.push_back(static_cast<int>(slot));
        std::ranges::stable_sort(entries, {}, &RamenHintOpenData::m_HintId);
    }
    return *find();
}
}
