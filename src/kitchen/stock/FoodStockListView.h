#pragma once

#include "engine/scene/Component.h"
#include "kitchen/stock/IFoodStockerPresenter.h"

namespace Kettlemoor
{
class FoodStockView;

// The tray of stock slots at the foot of the shop.
class FoodStockListView : public Component, public IFoodStockerPresenter
{
public:
    explicit FoodStockListView(Node& node);

    Observable<FoodStock>& onClick() override { return m_OnClick; }

    void ShowStockList(const std::vector<FoodStock>& stockList) override;

private:
    std::vector<FoodStockView*> m_StockViewList;
    // One for each slot view.
    std::vector<Node*> m_LockList = Parts("Lock");
    Subject<FoodStock> m_OnClick;
};

using FoodStockerPresenter = FoodStockListView;
}
