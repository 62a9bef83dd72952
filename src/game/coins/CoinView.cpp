/*
 * Animates one coin in steps that wait for each other: two bounces of two arcs each, then the
 * flight, about 2.1 seconds in all.
 */
#include "game/coins/CoinView.h"

#include "engine/Runtime.h"
#include "engine/animation/Tween.h"

namespace Kettlemoor
{
namespace
{
using Engine::Ease;

constexpr float s_BounceSecond = 0.4f;
constexpr float s_FlightSecond = 0.5f;
}

Task<> CoinView::PlayAnimationAsync(Handle<Node> goal, Vec2 basePosition)
{
    Random& random = GetRuntime().decorationRandom;
    // A coin left of the middle drifts left, any other right, so the spray opens outwards.
    const float side = GetNode().position.x < basePosition.x ? -1 : 1;
    const float drift = side * random.Range(0.f, 0.8f);
    const float spring = random.Range(0.4f, 1.2f);

    co_await Bounce(3 * spring, drift);
    co_await Bounce(2 * spring, 0);

    const Vec2 from = GetNode().WorldPosition();
    // Read once after the bounces; a goal that moves during the flight is not followed.
    const Vec2 to = goal->WorldPosition();
    co_await Engine::Tween(s_FlightSecond, Ease::InCubic,
                           [=, this](float t) { GetNode().SetWorldPosition(Engine::Lerp(from, to, t)); });
}

Task<> CoinView::Bounce(float height, float drift)
{
    co_await Arc({drift, height}, Ease::OutCubic);
    co_await Arc({drift, -height}, Ease::InCubic);
}

Task<> CoinView::Arc(Vec2 travel, Ease rise)
{
    const Vec2 from = GetNode().WorldPosition();
    co_await Engine::Tween(s_BounceSecond, Ease::Linear, [=, this](float t) {
        // Sideways the speed is even and only the height is eased, which bends the path into an
        // arc.
        GetNode().SetWorldPosition(from + travel * Vec2{t, Engine::Eased(rise, t)});
    });
}
}
