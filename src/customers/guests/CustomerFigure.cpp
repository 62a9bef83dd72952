/*
 * Places, turns and animates a guest. Clip names are put together from an action and the facing
 * direction, so the direction has to be set before a clip is played. MoveWayPoint walks the points
 * one stretch at a time through MoveAsync, which turns the figure and hands over to Walk.
 */
#include "customers/guests/CustomerFigure.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

#include <span>

namespace Kettlemoor
{
namespace
{
constexpr float s_SamePlace = 1e-5f;
}

CustomerFigure::CustomerFigure(Node& node) : Walker(node), m_Animator(Part<Animator>("m_Animator")) {}

void CustomerFigure::SetAnimationSpeed(float speed)
{
    m_Animator.speed = speed;
}

void CustomerFigure::PlayAnimation(std::string_view name)
{
    const std::string state = std::string(name) + m_DirectionName;
    // Playing the same state again on every call would start its clip over.
    if (m_Animator.StateName() != state)
        m_Animator.Play(state);
}

void CustomerFigure::PlayAnimation(std::string_view name, float speed)
{
    SetAnimationSpeed(speed);
    PlayAnimation(name);
}

void CustomerFigure::SitAt(Node& sitPoint, int sortOrder)
{
    const Vec2 up = sitPoint.WorldUp();
    Engine::Log::Debug("Top Direction : {0}  {1}", up.x, up.y);
    GetNode().sortingOrder = sortOrder;
    GetNode().SetWorldPosition(sitPoint.WorldPosition());
    SetDirection(up);
    PlayAnimation("Sit", 1);
}

Task<> CustomerFigure::MoveWayPoint(std::vector<WayPointData> wayPointDataList)
{
    if (wayPointDataList.empty())
        co_return;
    // The first point must exist; a later one that is null ends the walk there.
    Vec2 start = wayPointDataList.front().m_WayPoint->WorldPosition();
    GetNode().SetWorldPosition(start);
    for (const WayPointData& stop : std::span(wayPointDataList).subspan(1))
    {
        if (!stop.m_WayPoint)
            break;
        GetNode().sortingOrder = stop.m_SortOrder;
        const Vec2 end = stop.m_WayPoint->WorldPosition();
        // A stretch without length would still take its full time and, with no direction, turn the
        // figure to BackRight. The sorting order is applied all the same.
        if ((end - start).Length() < s_SamePlace)
            continue;
        co_await MoveAsync(start, end, 1);
        start = end;
    }
}

Task<> CustomerFigure::MoveAsync(Vec2 start, Vec2 end, float time)
{
    SetDirection(end - start);
    PlayAnimation("Walk", 1);
    return Walk(start, end, time);
}

void CustomerFigure::SetDirection(Vec2 direction)
{
    // A direction of (-3, 2) gives BackLeft. Zero counts as Back and as Right.
    m_DirectionName = std::string(direction.y < 0 ? "Front" : "Back") + (direction.x < 0 ? "Left" : "Right");
}
}
