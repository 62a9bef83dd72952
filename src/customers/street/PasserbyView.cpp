#include "customers/street/PasserbyView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace Kettlemoor
{
PasserbyView::PasserbyView(Node& node) : Component(node), m_Animator(Part<Animator>("m_Animator")) {}

Task<> PasserbyView::Reciprocation(Vec2 start, Vec2 end)
{
    co_await MoveAsync(start, end, m_GoMoveAnim);
    if (!m_ReturnMoveAnim.empty())
        co_await MoveAsync(end, start, m_ReturnMoveAnim);
    m_OnMoveEnd.Publish();
}

void PasserbyView::Move(Node& startPoint, Node& endPoint)
{
    Reciprocation(startPoint.WorldPosition(), endPoint.WorldPosition()).Forget();
}

Task<> PasserbyView::MoveAsync(Vec2 start, Vec2 end, std::string_view animationName)
{
    Engine::Log::Debug("Move Start {0} {1}", start.x, start.y);
    Engine::Log::Debug("Move End {0} {1}", end.x, end.y);
    m_Animator.Play(animationName);
    for (float moved = DeltaTime() * m_MoveSpeed; moved < 1; moved += DeltaTime() * m_MoveSpeed)
    {
        GetNode().SetWorldPosition(Lerp(start, end, moved));
        co_await NextFrame();
    }
    GetNode().SetWorldPosition(end);
}
}
