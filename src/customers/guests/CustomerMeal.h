#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/data/CustomerData.h"

namespace Kettlemoor
{
class ISeatObjectManager;

// The dishes in front of a guest. They stand on the table, under the seat's nodes rather than the guest's.
class CustomerMeal
{
public:
    CustomerMeal(const Prototype& foodTemplate, ISeatObjectManager& seatObjects)
        : m_FoodTemplate(foodTemplate), m_SeatObjects(seatObjects)
    {
    }

    bool IsEmpty() const { return m_FoodObjectList.empty(); }
    // Sets down those that are not there yet.
    void Serve(const std::vector<FoodEatTimer>& dishes, SeatIndexData seat);
    void HideEaten(const std::vector<FoodEatTimer>& dishes);
    void Clear();

private:
    const Prototype& m_FoodTemplate;
    ISeatObjectManager& m_SeatObjects;
    std::vector<Handle<Node>> m_FoodObjectList;
};
}
