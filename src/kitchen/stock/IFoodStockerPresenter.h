#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/FoodData.h"

namespace Kettlemoor
{
// How the stock appears, and the taps on it.
class IFoodStockerPresenter
{
public:
    virtual ~IFoodStockerPresenter() = default;

    virtual Observable<FoodStock>& onClick() = 0;
    virtual void ShowStockList(const std::vector<FoodStock>& stockList) = 0;
};
}
