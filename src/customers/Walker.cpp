/*
 * Moves a node in a straight line, reading the speed afresh each frame, and sets the end point
 * exactly when the time is up.
 */
#include "customers/Walker.h"

#include "engine/core/Log.h"

namespace Kettlemoor
{
Task<> Walker::Walk(Vec2 start, Vec2 end, float time)
{
    Engine::Log::Debug("Move Start {0} {1}", start.x, start.y);
    Engine::Log::Debug("Move End {0} {1}", end.x, end.y);
    for (float moved = DeltaTime() * m_MoveSpeed; moved < time; moved += DeltaTime() * m_MoveSpeed)
    {
        GetNode().SetWorldPosition(Lerp(start, end, moved / time));
        co_await NextFrame();
    }
    GetNode().SetWorldPosition(end);
}
}
