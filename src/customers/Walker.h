#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// Somebody on foot. A stretch takes them the same time however long it is.
class Walker : public Component
{
public:
    using Component::Component;

    // Stretches a second. It tells from the next frame, even half way along one.
    void SetMoveSpeed(float speed) { m_MoveSpeed = speed; }

protected:
    // Between two points of the world, in so many seconds at speed 1.
    Task<> Walk(Vec2 start, Vec2 end, float time);

private:
    float m_MoveSpeed = 1;
};
}
