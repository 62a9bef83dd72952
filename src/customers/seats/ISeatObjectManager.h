#pragma once

#include "engine/scene/Node.h"
#include "foundation/Prelude.h"
#include "foundation/data/SeatData.h"

namespace Kettlemoor
{
// A stop between the street and a seat, and the order in which a guest is drawn while walking toward it.
struct WayPointData
{
    Handle<Node> m_WayPoint;
    int m_SortOrder = 0;
};

// The seats as they stand in the scene. For a seat that it lacks, commands do nothing and queries give nothing.
class ISeatObjectManager
{
public:
    virtual ~ISeatObjectManager() = default;

    // The number of the seat whose dishes were tapped.
    virtual Observable<int>& onDishClickCallback() = 0;

    // From the street to the seat.
    virtual std::vector<WayPointData> GetWayPointDataList(SeatIndexData seat) const = 0;
    // Its "up" is the way the guest faces.
    virtual Node* GetSitPoint(SeatIndexData seat) const = 0;
    virtual int GetSitPointSortOrder(SeatIndexData seat) const = 0;
    // Where, from the sit point, a bubble hides nobody else.
    virtual Node* GetBubblePoint(SeatIndexData seat) const = 0;
    // In serving order.
    virtual std::vector<Node*> GetFoodPointList(SeatIndexData seat) const = 0;
    virtual int GetFoodPointSortOrder(SeatIndexData seat) const = 0;
    virtual std::vector<int> GetFoodPointSortOrderList(SeatIndexData seat) const = 0;

    virtual void AddDish(SeatIndexData seat, int dishCount, const std::vector<FoodType>& eatFoodType) = 0;
    virtual void RemoveDish(SeatIndexData seat) = 0;
    virtual void RemoveDishOnFever() = 0;
    // The piles blush while the sink has no room for them.
    virtual void SetDishColor(bool isMax) = 0;
    virtual void SetJacket(bool isActive, SeatIndexData seat) = 0;
};
}
