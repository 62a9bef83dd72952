#pragma once

#include "customers/Walker.h"

namespace Kettlemoor
{
// Somebody who walks past the shop, and perhaps back again.
class PasserbyView : public Walker
{
public:
    explicit PasserbyView(Node& node);

    Observable<>& onMoveEnd() { return m_OnMoveEnd; }

    // Between two points of the world.
    Task<> Reciprocation(Vec2 start, Vec2 end);
    void Move(Node& startPoint, Node& endPoint);
    void Dispose();

private:
    Task<> MoveAsync(Vec2 start, Vec2 end, std::string_view animationName);

    Animator& m_Animator;
    const std::string_view m_GoMoveAnim = Setting().Text("m_GoMoveAnim", "WalkBackRight");
    // Empty for somebody who does not come back.
    const std::string_view m_ReturnMoveAnim = Setting().Text("m_ReturnMoveAnim");
    Subject<> m_OnMoveEnd;
};
}
