#pragma once

#include "kitchen/cooking/FoodCookerView.h"

namespace Kettlemoor
{
class IFoodCookerPresenter
{
public:
    virtual ~IFoodCookerPresenter() = default;

    virtual void UpdateRest() = 0;
    // The count is of batches in the queue.
    virtual void UpdateCookTime(float cookTime, float cookTimeMax, int cookCount) = 0;
};

// The queue's handle on the cook.
class FoodCookerPresenter : public IFoodCookerPresenter
{
public:
    explicit FoodCookerPresenter(FoodCookerView& view) : m_View(view) {}

    void UpdateRest() override { m_View.UpdateRest(); }
    void UpdateCookTime(float cookTime, float cookTimeMax, int cookCount) override
    {
        m_View.UpdateCookTime(cookTime, cookTimeMax, cookCount);
    }

private:
    FoodCookerView& m_View;
};
}
