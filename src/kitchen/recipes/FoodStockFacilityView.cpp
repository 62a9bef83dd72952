/*
 * Fills the slots in order from the stocks that carry this facility's id, ignoring those beyond
 * the last slot.
 */
#include "kitchen/recipes/FoodStockFacilityView.h"

#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
void FoodStockFacilityView::Set(const std::vector<FoodStock>& stockList)
{
    auto next = m_FoodStock.begin();
    for (const FoodStock& stock : stockList)
    {
        if (stock.m_StockId != m_FacilityId || next == m_FoodStock.end())
            continue;
        Node& slot = **next++;
        // Switches the whole view, not the slot; with no matching stock it stays as it was.
        SetActive(stock.m_Enable);
        slot.SetActive(stock.m_Count > 0);
        LoadUtility::LoadFoodIcon(slot.Get("m_Icon").As<Image>(), stock.m_FoodId);
        slot.Get("m_Count").As<Label>().SetText(std::to_string(stock.m_Count));
    }
}
}
