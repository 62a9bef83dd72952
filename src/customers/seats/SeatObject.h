#pragma once

#include "customers/seats/ISeatObjectManager.h"
#include "customers/seats/SeatDish.h"

namespace Kettlemoor
{
// One seat in the scene: the way to it, where its guest and their dishes go, and what they leave behind.
// Each point's drawing order is its node's.
class SeatObject : public Component
{
public:
    explicit SeatObject(Node& node);

    Observable<>& onDishClickCallback() { return m_OnDishClickCallback; }
    int id() const { return m_Id; }
    std::vector<WayPointData> wayPointDataList() const;
    Node* sitPoint() const { return &m_SitPoint; }
    int sitPointSortOrder() const;
    Node* bubblePoint() const { return &m_BubblePoint; }
    std::vector<Node*> foodPointList() const { return m_FoodPointList; }
    int foodPointSortOrder() const { return foodPointSortOrderList().at(0); }
    std::vector<int> foodPointSortOrderList() const;

    void AddDish(int dishCount, const std::vector<FoodType>& eatFoodTypeList)
    {
        m_Dish.Add(dishCount, eatFoodTypeList);
    }
    void RemoveDish();
    void RemoveDishOnFever() { m_Dish.RemoveOnFever(); }
    void SetDishColor(Engine::Color color) { m_Dish.SetColor(color); }
    void SetJacket(bool isActive);

private:
    void OnDishClick();

    const int m_Id = Setting().Integer("m_Id");
    Node& m_SitPoint = Part("m_SitPoint");
    Node& m_BubblePoint = Part("BubblePoint");
    const std::vector<Node*> m_FoodPointList = Parts("FoodPoint");
    SeatDish& m_Dish = Attach<SeatDish>("m_Dish");
    Node* const m_Jacket = OptionalPart("m_Jacket");
    Subject<> m_OnDishClickCallback;
};
}
