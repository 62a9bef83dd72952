/*
 * Spreads the stock over the slot views by position and merges their clicks into one event.
 */
#include "kitchen/stock/FoodStockListView.h"

#include "kitchen/stock/FoodStockView.h"

namespace Kettlemoor
{
FoodStockListView::FoodStockListView(Node& node) : Component(node), m_StockViewList(AttachAll<FoodStockView>("Stock"))
{
    for (FoodStockView* view : m_StockViewList)
        m_OnClick.Relay(*this, view->onClick());
}

void FoodStockListView::ShowStockList(const std::vector<FoodStock>& stockList)
{
    for (std::size_t index = 0; index < m_StockViewList.size(); ++index)
    {
        // A view beyond the end of the list gets a default stock, so it does not keep showing old
        // food.
        const FoodStock stock = index < stockList.size() ? stockList[index] : FoodStock();
        // Throws if there are fewer locks than slot views.
        m_LockList.at(index)->SetActive(!stock.m_Enable);
        if (stock.IsEmpty())
            m_StockViewList[index]->Reset();
        else
            m_StockViewList[index]->Set(stock);
    }
}
}
