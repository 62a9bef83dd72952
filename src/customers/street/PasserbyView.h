#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// Somebody who walks past the shop, and perhaps back again.
class PasserbyView : public Component
{
public:
    explicit PasserbyView(Node& node);

    Observable<>& onMoveEnd() { return m_OnMoveEnd; }

    // Between two points of the world.
    Task<> Reciprocation(Vec2 start, Vec2 end);
    void Move(Node& startPoint, Node& endPoint);
    void Dispose() { GetNode().Destroy(); }

private:
    Task<> MoveAsync(Vec2 start, Vec2 end, std::string_view animationName);

    Animator& m_Animator;
    // Lengths of the street a second.
    const float m_MoveSpeed = Setting().Number("m_MoveSpeed", 1);
    const std::string_view m_GoMoveAnim = Setting().Text("m_GoMoveAnim", "WalkBackRight");
    // Empty for somebody who does not come back.
    const std::string_view m_ReturnMoveAnim = Setting().Text("m_ReturnMoveAnim");
    Subject<> m_OnMoveEnd;
};
}
