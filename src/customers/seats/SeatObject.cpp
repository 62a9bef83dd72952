/*
 * Reads a seat's points and their drawing orders from the scene, and relays taps on its dishes to
 * whoever subscribes.
 */
#include "customers/seats/SeatObject.h"

#include "engine/core/Log.h"

namespace Kettlemoor
{
namespace
{
// A point without an order fails with an error instead of being drawn at a made-up depth.
int OrderOf(const Node& point)
{
    if (!point.sortingOrder)
        point.Source().Fail("a seat's point needs an order");
    return *point.sortingOrder;
}
}

SeatObject::SeatObject(Node& node) : Component(node)
{
    // The pile is drawn at the first food point's order, so a seat needs at least one such point.
    m_Dish.SetSortOrder(foodPointSortOrder());
    m_Dish.onClick().Subscribe(*this, [this] { OnDishClick(); });
    SetJacket(false);
}

std::vector<WayPointData> SeatObject::wayPointDataList() const
{
    std::vector<WayPointData> route;
    for (Node* point : Parts("WayPoint"))
        route.push_back({*point, OrderOf(*point)});
    return route;
}

int SeatObject::sitPointSortOrder() const
{
    return OrderOf(m_SitPoint);
}

std::vector<int> SeatObject::foodPointSortOrderList() const
{
    std::vector<int> orders;
    for (const Node* point : m_FoodPointList)
        orders.push_back(OrderOf(*point));
    return orders;
}

void SeatObject::RemoveDish()
{
    Engine::Log::Debug("SeatObject RemoveDish {0}", m_Id);
    m_Dish.Remove();
}

void SeatObject::SetJacket(bool isActive)
{
    // The jacket is an optional part; seats without one ignore the call.
    if (m_Jacket)
        m_Jacket->SetActive(isActive);
}

void SeatObject::OnDishClick()
{
    Engine::Log::Debug("OnDishClick {0}", m_Id);
    m_OnDishClickCallback.Publish();
}
}
