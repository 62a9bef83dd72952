#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// Carries a decoration to and fro between two points, by a fixed step each frame.
class CharaMove : public Component
{
public:
    using Component::Component;

    void Start() override { Wander().Forget(); }

private:
    Task<> Wander();
    Task<> MoveTo(Vec2 goal);

    const Vec2 m_StartPosition = Setting().Pair("m_StartPosition");
    const Vec2 m_EndPosition = Setting().Pair("m_EndPosition");
    const float m_MoveSpeed = Setting().Number("m_MoveSpeed", 1);
};
}
