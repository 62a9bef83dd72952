#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class Sprite;

// A spray of short-lived sprites about its node: steam, sparkles, confetti.
class Particles : public Component
{
public:
    explicit Particles(Node& node);

    // Lets off the burst and starts the stream.
    void Play();
    // Ends the stream; what is in the air lives on.
    void Stop() { m_IsEmitting = false; }
    void Clear() { m_Particles.clear(); }
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    void Draw(const Painter& painter) override;

private:
    struct Particle
    {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float scale;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    void Emit();
    void Simulate(float seconds);

    std::vector<const Sprite*> m_Sprites;
    std::vector<Color> m_Colors;
    float m_Rate = Setting().Number("rate");
    int m_Burst = Setting().Integer("burst");
    // Each of these five is a range to draw from.
    Vec2 m_Life = Setting().Pair("life", {1, 1});
    Vec2 m_Speed = Setting().Pair("speed");
    Vec2 m_Angle = Setting().Pair("angle");
    Vec2 m_Spin = Setting().Pair("spin");
    Vec2 m_StartScale = Setting().Pair("start-scale", {1, 1});
    float m_EndScale = Setting().Number("end-scale", 1);
    float m_Gravity = Setting().Number("gravity");
    float m_Drag = Setting().Number("drag");
    Vec2 m_Area = Setting().Pair("area");
    bool m_PlaysWhenShown = Setting().Flag("playing", true);
    bool m_Prewarms = Setting().Flag("prewarm");

    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    float m_Owed = 0;
};
}
