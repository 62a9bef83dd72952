/*
 * Routes each request for a numbered seat to the matching object in the scene. Queries pass
 * through Ask and commands through Find, so an unknown number yields an empty result or no action.
 * Fever removal and dish colour go to all seats at once. Taps travel the other way, gaining the
 * seat's number as they pass.
 */
#include "customers/seats/SeatObjectManager.h"

#include "customers/seats/SeatObject.h"

#include <algorithm>

namespace Kettlemoor
{
SeatObjectManager::SeatObjectManager(Node& node) : Component(node), m_ObjectList(AttachAll<SeatObject>("Seat"))
{
    // A seat's own callback carries no number, so the seat is captured here and its id is
    // published.
    for (SeatObject* seat : m_ObjectList)
        seat->onDishClickCallback().Subscribe(*this, [this, seat] { m_OnDishClickCallback.Publish(seat->id()); });
}

std::vector<WayPointData> SeatObjectManager::GetWayPointDataList(SeatIndexData seat) const
{
    return Ask(seat, &SeatObject::wayPointDataList);
}

Node* SeatObjectManager::GetSitPoint(SeatIndexData seat) const
{
    return Ask(seat, &SeatObject::sitPoint);
}

int SeatObjectManager::GetSitPointSortOrder(SeatIndexData seat) const
{
    return Ask(seat, &SeatObject::sitPointSortOrder);
}

Node* SeatObjectManager::GetBubblePoint(SeatIndexData seat) const
{
    return Ask(seat, &SeatObject::bubblePoint);
}

std::vector<Node*> SeatObjectManager::GetFoodPointList(SeatIndexData seat) const
{
    return Ask(seat, &SeatObject::foodPointList);
}

int SeatObjectManager::GetFoodPointSortOrder(SeatIndexData seat) const
{
    return Ask(seat, &SeatObject::foodPointSortOrder);
}

std::vector<int> SeatObjectManager::GetFoodPointSortOrderList(SeatIndexData seat) const
{
    return Ask(seat, &SeatObject::foodPointSortOrderList);
}

void SeatObjectManager::AddDish(SeatIndexData seat, int dishCount, const std::vector<FoodType>& eatFoodType)
{
    if (SeatObject* const object = Find(seat))
        object->AddDish(dishCount, eatFoodType);
}

void SeatObjectManager::RemoveDish(SeatIndexData seat)
{
    if (SeatObject* const object = Find(seat))
        object->RemoveDish();
}

void SeatObjectManager::RemoveDishOnFever()
{
    for (SeatObject* object : m_ObjectList)
        object->RemoveDishOnFever();
}

void SeatObjectManager::SetDishColor(bool isMax)
{
    // A default colour takes the warning tint off again.
    for (SeatObject* object : m_ObjectList)
        object->SetDishColor(isMax ? m_WashDishMaxColor : Engine::Color());
}

void SeatObjectManager::SetJacket(bool isActive, SeatIndexData seat)
{
    if (SeatObject* const object = Find(seat))
        object->SetJacket(isActive);
}

// Gives the first seat with this number, or null if there is none, so callers must test the
// result.
SeatObject* SeatObjectManager::Find(SeatIndexData seat) const
{
    const auto found = std::ranges::find(m_ObjectList, seat.m_Id, &SeatObject::id);
    return found == m_ObjectList.end() ? nullptr : *found;
}

// An unknown seat gives a value-initialised result: null for a point, 0 for a sorting order, an
// empty list for a route.
template <class Result>
Result SeatObjectManager::Ask(SeatIndexData seat, Result (SeatObject::*query)() const) const
{
    const SeatObject* const object = Find(seat);
    return object ? (object->*query)() : Result();
}
}
