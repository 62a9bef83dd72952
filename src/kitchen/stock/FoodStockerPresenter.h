/*
 * Passes slot clicks up from the tray and stock lists down to it, keeping no state of its own.
 */
#pragma once

#include "kitchen/stock/FoodStockListView.h"

namespace Kettlemoor
{
// The stock knows the tray only through this interface.
class IFoodStockerPresenter
{
public:
    virtual ~IFoodStockerPresenter() = default;

    virtual Observable<FoodStock>& onClick() = 0;
    virtual void ShowStockList(const std::vector<FoodStock>& stockList) = 0;
};

// The stock's handle on the tray.
class FoodStockerPresenter : public IFoodStockerPresenter
{
public:
    // Keeps a reference, so the view must outlive the presenter.
    explicit FoodStockerPresenter(FoodStockListView& view) : m_View(view) {}

    Observable<FoodStock>& onClick() override { return m_View.onClick(); }
    void ShowStockList(const std::vector<FoodStock>& stockList) override { m_View.ShowStockList(stockList); }

private:
    FoodStockListView& m_View;
};
}
