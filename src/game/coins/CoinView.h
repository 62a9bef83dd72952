#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// One coin of a payment.
class CoinView : public Component
{
public:
    using Component::Component;

    // Bounces twice, away from the middle of its spray, and flies to the goal.
    Task<> PlayAnimationAsync(Handle<Node> goal, Vec2 basePosition);

private:
    // Up and down again, drifting sideways by so much on each half. In world units.
    Task<> Bounce(float height, float drift);
    Task<> Arc(Vec2 travel, Engine::Ease rise);
};
}
