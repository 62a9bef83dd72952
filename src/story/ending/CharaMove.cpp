/*
 * Walks a node back and forth without end, one step a frame.
 */
#include "story/ending/CharaMove.h"

namespace Kettlemoor
{
Task<> CharaMove::Wander()
{
    GetNode().position = m_StartPosition;
    while (true)
    {
        co_await MoveTo(m_EndPosition);
        co_await MoveTo(m_StartPosition);
    }
}

Task<> CharaMove::MoveTo(Vec2 goal)
{
    Vec2& position = GetNode().position;
    // Waits a frame even when already at the goal, or Wander would spin forever if both points
    // were equal.
    do
    {
        co_await NextFrame();
        const Vec2 way = goal - position;
        // The last step lands exactly on the goal, which lets the loop compare for equality. With
        // 10 to go at speed 4, the distance falls to 6, then 2, then 0.
        position = way.Length() <= m_MoveSpeed ? goal : position + way * (m_MoveSpeed / way.Length());
    } while (position != goal);
}
}
