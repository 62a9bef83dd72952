/*
 * Builds the shop list by copying a template cell for each row, and passes each cell's buy signal
 * on to the view's own. Set removes no earlier cells.
 */
#include "kitchen/facilities/FacilityListView.h"

#include "kitchen/facilities/FacilityListContent.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
// The next level to buy, or the last once all are owned.
const FacilityData& LevelOnOffer(const FacilityViewData& row)
{
    const std::vector<FacilityData>& levels = row.m_NextFacilityDataList;
    // An unowned facility is offered itself before its upgrades.
    if (levels.empty() || !row.m_FacilityData.m_Enable)
        return row.m_FacilityData;
    // With upgrades owned, unowned, unowned, the second is offered.
    const auto next = std::ranges::find(levels, false, &FacilityData::m_Enable);
    return next != levels.end() ? *next : levels.back();
}
}

void FacilityListView::Set(const std::vector<FacilityViewData>& viewDataList,
                           const std::vector<FacilityData>& allDataList, int haveCoin)
{
    for (const FacilityViewData& row : viewDataList)
    {
        FacilityListContent& content = m_ContentTemplate.Copy<FacilityListContent>(m_ScrollRect.Content());
        content.Init(LevelOnOffer(row), allDataList, haveCoin, row.m_CurrentLv, row.m_MaxLv);
        m_OnBuy.Relay(content, content.onBuy());
    }
}

}
