/*
 * Takes the place of the seats in the room. Display calls do nothing, a dish tap can be raised by
 * the test, and questions about points and sort orders throw std::logic_error. Code that walks or
 * seats a guest by these points cannot run against it.
 */
#pragma once

#include "customers/seats/ISeatObjectManager.h"

namespace Kettlemoor
{
// Seats that stand nowhere, and whose dishes a test can tap.
class MockSeatObjectManager : public ISeatObjectManager
{
public:
    Observable<int>& onDishClickCallback() override { return m_OnDishClickCallback; }
    // Taps that seat's pile.
    void RemoveDish(int id) { m_OnDishClickCallback.Publish(id); }

    void AddDish(SeatIndexData, int, const std::vector<FoodType>&) override {}
    // Publishes nothing. The overload that takes an int is the one that raises the tap.
    void RemoveDish(SeatIndexData) override {}
    void RemoveDishOnFever() override {}
    void SetDishColor(bool) override {}
    void SetJacket(bool, SeatIndexData) override {}

    // A null or an empty list would let the caller run on with it; the throw stops it at the
    // question.
    std::vector<WayPointData> GetWayPointDataList(SeatIndexData) const override { Refuse(); }
    Node* GetSitPoint(SeatIndexData) const override { Refuse(); }
    int GetSitPointSortOrder(SeatIndexData) const override { Refuse(); }
    Node* GetBubblePoint(SeatIndexData) const override { Refuse(); }
    std::vector<Node*> GetFoodPointList(SeatIndexData) const override { Refuse(); }
    int GetFoodPointSortOrder(SeatIndexData) const override { Refuse(); }
    std::vector<int> GetFoodPointSortOrderList(SeatIndexData) const override { Refuse(); }
    std::vector<Node*> GetWayPointList(SeatIndexData) const { Refuse(); }
    std::vector<int> GetWayPointSortOrder(SeatIndexData) const { Refuse(); }

private:
    // Being noreturn, it lets methods with a return type end in this call without a return
    // statement.
    [[noreturn]] static void Refuse() { throw std::logic_error("not implemented"); }

    Subject<int> m_OnDishClickCallback;
};
}
