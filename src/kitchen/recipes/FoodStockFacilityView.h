#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/FoodData.h"

namespace Kettlemoor
{
// The slots of one stock facility, at the head of the recipe book. It is hidden until that facility is bought.
class FoodStockFacilityView : public Component
{
public:
    using Component::Component;

    // Picks its own out of all the slots.
    void Set(const std::vector<FoodStock>& stockList);

private:
    int m_FacilityId = Setting().Integer("m_FacilityId");
    std::vector<Node*> m_FoodStock = Parts("m_FoodStock");
};
}
