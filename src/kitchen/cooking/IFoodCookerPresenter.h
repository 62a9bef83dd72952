#pragma once

namespace Kettlemoor
{
// How the queue at the stove appears.
class IFoodCookerPresenter
{
public:
    virtual ~IFoodCookerPresenter() = default;

    virtual void UpdateRest() = 0;
    // The count is of batches in the queue.
    virtual void UpdateCookTime(float cookTime, float cookTimeMax, int cookCount) = 0;
};
}
