#pragma once

#include "customers/Walker.h"
#include "customers/seats/ISeatObjectManager.h"
#include "engine/scene/Component.h"

namespace Kettlemoor
{
// A guest's body: where it stands, which way it faces and what it is doing. It moves the node that it is on.
class CustomerFigure : public Walker
{
public:
    explicit CustomerFigure(Node& node);

    int sortingOrder() const { return GetNode().sortingOrder.value_or(0); }
    void SetAnimationSpeed(float speed);

    // "Walk", "Sit", "Eat" or "Eat2", in the direction it faces. What is already playing plays on.
    void PlayAnimation(std::string_view name);
    void PlayAnimation(std::string_view name, float speed);
    void SitAt(Node& sitPoint, int sortOrder);

    // From the first point to the last, in the same time for each stretch.
    Task<> MoveWayPoint(std::vector<WayPointData> wayPointDataList);
    Task<> MoveAsync(Vec2 start, Vec2 end, float time);

private:
    void SetDirection(Vec2 direction);

    Animator& m_Animator;
    std::string m_DirectionName;
};
}
