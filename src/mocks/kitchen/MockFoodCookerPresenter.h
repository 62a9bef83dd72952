/*
 * Drops the rest and cook-time updates, so cooking can run without a view.
 */
#pragma once

#include "kitchen/cooking/IFoodCookerPresenter.h"

namespace Kettlemoor
{
class MockFoodCookerPresenter : public IFoodCookerPresenter
{
public:
    void UpdateRest() override {}
    void UpdateCookTime(float, float, int) override {}
};
}
