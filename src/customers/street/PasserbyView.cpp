/*
 * Walks a figure from one point to another, and back if a return animation is set, then announces
 * the end once through onMoveEnd. Move starts this without waiting for it.
 */
#include "customers/street/PasserbyView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace Kettlemoor
{
PasserbyView::PasserbyView(Node& node) : Walker(node), m_Animator(Part<Animator>("m_Animator"))
{
    SetMoveSpeed(Setting().Number("m_MoveSpeed", 1));
}

Task<> PasserbyView::Reciprocation(Vec2 start, Vec2 end)
{
    co_await MoveAsync(start, end, m_GoMoveAnim);
    if (!m_ReturnMoveAnim.empty())
        co_await MoveAsync(end, start, m_ReturnMoveAnim);
    // Keep this last: a subscriber may dispose of the view while being told, as PasserbyManager
    // does.
    m_OnMoveEnd.Publish();
}

void PasserbyView::Move(Node& startPoint, Node& endPoint)
{
    // The positions are read once, so moving the nodes later does not bend the walk.
    Reciprocation(startPoint.WorldPosition(), endPoint.WorldPosition()).Forget();
}

void PasserbyView::Dispose()
try
{
    GetNode().Destroy();
}
catch (const std::exception& error)
{
    Engine::Log::Error(fmt::format("CustomerView Dispose : {}", error.what()));
}

Task<> PasserbyView::MoveAsync(Vec2 start, Vec2 end, std::string_view animationName)
{
    m_Animator.Play(animationName);
    return Walk(start, end, 1);
}
}
