/*
 * Puts a copy of the food template on the seat's table for each dish, hides dishes as they are
 * eaten, and destroys them all at the end.
 */
#include "customers/guests/CustomerMeal.h"

#include "customers/seats/ISeatObjectManager.h"
#include "engine/scene/Prototype.h"
#include "engine/ui/Image.h"
#include "foundation/LoadUtility.h"

#include <utility>

namespace Kettlemoor
{
void CustomerMeal::Serve(const std::vector<FoodEatTimer>& dishes, SeatIndexData seat)
{
    const std::vector<Node*> points = m_SeatObjects.GetFoodPointList(seat);
    const std::vector<int> orders = m_SeatObjects.GetFoodPointSortOrderList(seat);
    // Dishes already standing are skipped by count: with one down and three in the list, only
    // indices 1 and 2 are added.
    for (std::size_t index = m_FoodObjectList.size(); index < dishes.size(); ++index)
    {
        const FoodMasterData& food = dishes[index].m_FoodData;
        Node& object = m_FoodTemplate.Copy(*points.at(index));
        object.SetName(std::to_string(index));
        object.sortingOrder = orders.at(index);
        object.scale = {food.m_TableScale, food.m_TableScale};
        object.Get("Steam").SetActive(food.m_FoodType != FoodType::SideDish &&
                                      food.m_FoodType != FoodType::DrinkAndDessert);
        LoadUtility::LoadFoodIcon(object.As<Image>(), food.m_Id);
        m_FoodObjectList.emplace_back(object);
    }
}

void CustomerMeal::HideEaten(const std::vector<FoodEatTimer>& dishes)
{
    // Stops at the first uneaten dish: for eaten, eaten, uneaten, eaten it hides only 0 and 1.
    for (std::size_t index = 0; index < dishes.size() && dishes[index].ate(); ++index)
        m_FoodObjectList.at(index)->SetActive(false);
}

void CustomerMeal::Clear()
{
    // The list is emptied before anything is destroyed, and handles whose node is already gone are
    // passed over.
    for (const Handle<Node>& object : std::exchange(m_FoodObjectList, {}))
        if (object)
            object->Destroy();
}
}
