#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
// Carries orders to cook, and word of served portions, to the food manager, which is built after those who send them.
class FoodEventHandler : public IFoodEventHandler
{
public:
    Observable<FoodMasterData>& onCook() override { return m_OnCook; }
    Observable<FoodMasterData>& onRemove() override { return m_OnRemove; }

    void Cook(const FoodMasterData& foodData) override { m_OnCook.Publish(foodData); }
    void Remove(const FoodMasterData& foodData) override { m_OnRemove.Publish(foodData); }

private:
    Subject<FoodMasterData> m_OnCook;
    Subject<FoodMasterData> m_OnRemove;
};
}
