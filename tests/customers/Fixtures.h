/*
 * Gives the customer tests a dish built from an id, a type and a price, and a facility getter
 * driven by a plain map.
 */
#pragma once

#include "foundation/data/FoodData.h"
#include "mocks/kitchen/MockFacilityGetter.h"

#include <map>

namespace Kettlemoor
{
inline FoodMasterData Dish(int id, FoodType type = FoodType::Ramen, int price = 10)
{
    // Cost and revenue add up to the price, so a price of 30 gives 25 and 5.
    return {.m_Id = id, .m_FoodType = type, .m_Cost = price - 5, .m_Revenue = 5};
}

// Whatever a test gives a value is on.
struct Facilities : MockFacilityGetter
{
    Subject<FacilityData>& onEnable() override { return bought; }
    // An entry is enough to switch a facility on, even if its value is 0.
    bool GetEnable(FacilityEffect effect, int index) const override { return values.contains({effect, index}); }
    float GetFloat(FacilityEffect effect, int index) const override
    {
        return GetEnable(effect, index) ? values.at({effect, index}) : 0;
    }
    // The same seats are returned whichever effect is asked for.
    std::vector<FacilityData> GetAllData(FacilityEffect) const override { return seats; }

    std::map<std::pair<FacilityEffect, int>, float> values;
    std::vector<FacilityData> seats;
    Subject<FacilityData> bought;
};
}
