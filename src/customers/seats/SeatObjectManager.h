/*
 * Declares the scene-side lookup that turns a seat number into calls on the matching SeatObject.
 * Callers deal only in SeatIndexData and never handle the seat objects themselves.
 */
#pragma once

#include "customers/seats/ISeatObjectManager.h"
#include "engine/scene/Component.h"

namespace Kettlemoor
{
class SeatObject;

// Gathers the scene's seats, and finds each by its number.
class SeatObjectManager : public Component, public ISeatObjectManager
{
public:
    explicit SeatObjectManager(Node& node);

    // One stream serves all seats; the published value tells which was tapped.
    Observable<int>& onDishClickCallback() override { return m_OnDishClickCallback; }

    std::vector<WayPointData> GetWayPointDataList(SeatIndexData seat) const override;
    Node* GetSitPoint(SeatIndexData seat) const override;
    int GetSitPointSortOrder(SeatIndexData seat) const override;
    Node* GetBubblePoint(SeatIndexData seat) const override;
    std::vector<Node*> GetFoodPointList(SeatIndexData seat) const override;
    int GetFoodPointSortOrder(SeatIndexData seat) const override;
    std::vector<int> GetFoodPointSortOrderList(SeatIndexData seat) const override;

    void AddDish(SeatIndexData seat, int dishCount, const std::vector<FoodType>& eatFoodType) override;
    void RemoveDish(SeatIndexData seat) override;
    void RemoveDishOnFever() override;
    void SetDishColor(bool isMax) override;
    void SetJacket(bool isActive, SeatIndexData seat) override;

private:
    // A linear search by id, null when nothing matches.
    SeatObject* Find(SeatIndexData seat) const;
    // Takes the getter to call as a member pointer, so the missing-seat case is handled in one
    // place. Its body can stay in the source file because only members there use it.
    template <class Result>
    Result Ask(SeatIndexData seat, Result (SeatObject::*query)() const) const;

    // Collected once at construction; the set of seats is fixed from then on.
    const std::vector<SeatObject*> m_ObjectList;
    const Engine::Color m_WashDishMaxColor = Setting().Colour("m_WashDishMaxColor");
    Subject<int> m_OnDishClickCallback;
};
}
