/*
 * Keeps a copy of the last list shown, so a test can ask for one food's count.
 */
#pragma once

#include "kitchen/stock/IFoodStockerPresenter.h"

#include <algorithm>

namespace Kettlemoor
{
// Remembers what it was last told to show.
class MockFoodStockerPresenter : public IFoodStockerPresenter
{
public:
    Subject<FoodStock>& onClick() override { return m_OnClick; }
    void ShowStockList(const std::vector<FoodStock>& stockList) override { m_StockList = stockList; }

    int GetStockCount(int foodId) const
    {
        // The first entry with the id counts: with counts 3 and 5 under food 1, the answer is 3. A
        // food not listed gives 0.
        const auto stock = std::ranges::find(m_StockList, foodId, &FoodStock::m_FoodId);
        return stock != m_StockList.end() ? stock->m_Count : 0;
    }

private:
    Subject<FoodStock> m_OnClick;
    std::vector<FoodStock> m_StockList;
};
}
