/*
 * Spawns sprites with randomly drawn properties, moves them and paints them while they live. Play
 * starts the stream and adds the burst; after that Animate advances everything through Simulate,
 * which also emits what the rate calls for and drops the dead. Draw changes nothing: it derives
 * size and opacity from a particle's age.
 */
#include "engine/animation/Particles.h"

#include "engine/Runtime.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
// Fractions of a particle's life.
constexpr float s_FadeIn = 0.12f;
constexpr float s_FadeOut = 0.4f;
constexpr int s_PrewarmSteps = 16;
}

Particles::Particles(Node& node) : Component(node)
{
    for (const std::string_view name : Split(Setting().Text("src")))
        m_Sprites.push_back(&GetRuntime().sprites.Get(name, Setting().where));
    for (const std::string_view name : Split(Setting().Text("colors", "white")))
    {
        const auto color = Color::Parse(name);
        if (!color)
            Setting().Fail(fmt::format("{} is not a colour", name));
        m_Colors.push_back(*color);
    }
    if (m_Sprites.empty() || m_Colors.empty())
        Setting().Fail("particles need a src and a colour");
    // Covers a node that is already active. The settings held in members are read by their
    // initialisers before this body, so Play can use them here.
    if (node.IsActiveInHierarchy())
        Particles::OnEnable();
}

void Particles::Play()
{
    m_IsEmitting = m_Rate > 0;
    // Runs one full life ahead in 16 steps, so the stream looks established at once: with a life
    // of "2 4", 16 steps of 0.25 seconds. The burst comes afterwards and so starts at age 0.
    for (int step = 0; m_Prewarms && step < s_PrewarmSteps; ++step)
        Simulate(m_Life.y / s_PrewarmSteps);
    for (int count = 0; count < m_Burst; ++count)
        Emit();
}

void Particles::OnEnable()
{
    if (m_PlaysWhenShown)
        Play();
}

void Particles::OnDisable()
{
    Stop();
    Clear();
}

void Particles::Animate()
{
    Simulate(DeltaTime());
}

void Particles::Draw(const Painter& painter)
{
    for (const Particle& particle : m_Particles)
    {
        const float t = particle.age / particle.life;
        const float scale = particle.scale * Lerp(1.f, m_EndScale, t);
        // The smaller of the two ramps wins: at t = 0.06 the fade in gives 0.5, at t = 0.8 the
        // fade out gives 0.2 / 0.4 = 0.5.
        const float alpha = std::min({1.f, t / s_FadeIn, (1 - t) / s_FadeOut});
        Painter own = painter;
        own.transform = painter.transform * Transform::From(particle.position, particle.rotation, {scale, scale});
        // Shifted back by the pivot, so that the pivot lies on the particle's position and the
        // sprite turns about it.
        particle.sprite->Draw(own, Rect::At(particle.sprite->Pivot() * -1, particle.sprite->Size()),
                              particle.color.WithAlpha(particle.color.a * alpha));
    }
}

void Particles::Emit()
{
    Random& random = GetRuntime().decorationRandom;
    const auto within = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    const auto oneOf = [&random](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
    const Vec2 heading = Transform::From({}, within(m_Angle), {1, 1}).Turn({0, -1});
    // Positions spread evenly about the node's origin, half the area to either side. Without spin
    // the sprites stay upright rather than frozen at random angles.
    m_Particles.push_back({
        .sprite = oneOf(m_Sprites),
        .color = oneOf(m_Colors),
        .position = m_Area * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})},
        .velocity = heading * within(m_Speed),
        .scale = within(m_StartScale),
        .rotation = m_Spin == Vec2{} ? 0 : within({0, 360}),
        .spin = within(m_Spin),
        .life = within(m_Life),
    });
}

void Particles::Simulate(float seconds)
{
    // The fraction left in m_Owed carries over: at a rate of 30 and 60 frames a second, 0.5 is
    // owed per frame and one particle appears every second frame.
    if (m_IsEmitting)
        for (m_Owed += m_Rate * seconds; m_Owed >= 1; --m_Owed)
            Emit();
    for (Particle& particle : m_Particles)
    {
        // The exponential makes drag independent of the frame rate, as two half steps multiply to
        // the same factor as a whole one.
        particle.velocity = (particle.velocity + Vec2{0, m_Gravity * seconds}) * std::exp(-m_Drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
}
}
