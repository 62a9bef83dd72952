#pragma once

#include "kitchen/cooking/FoodCookerPresenter.h"

namespace Kettlemoor
{
class MockFoodCookerPresenter : public IFoodCookerPresenter
{
public:
    void UpdateRest() override {}
    void UpdateCookTime(float, float, int) override {}
};
}
