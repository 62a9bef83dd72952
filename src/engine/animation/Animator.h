#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
struct Clip;
struct ClipSet;
struct Track;

// Plays named states on its node and those below. Each time it is shown it starts again from its default state.
class Animator : public Component
{
public:
    explicit Animator(Node& node);

    // Takes the state's first pose at once.
    void Play(std::string_view name, float normalizedTime = 0);
    // Empty while it has played nothing.
    std::string_view StateName() const;
    // 0 at the start of the state and 1 at the end of its first pass; it runs on from there.
    float NormalizedTime() const;
    // A hidden animator counts as ended.
    bool HasEnded() const { return !GetNode().IsActiveInHierarchy() || NormalizedTime() >= 1; }
    std::vector<std::string_view> StateNames() const;

    void OnEnable() override;
    void Animate() override;

    float speed = 1;

private:
    struct Binding
    {
        const Track* track;
        Handle<Node> node;
    };

    void Bind(const Clip& clip);
    void Apply() const;

    const ClipSet& m_Clips;
    std::string_view m_DefaultState;
    const Clip* m_Clip = nullptr;
    std::vector<Binding> m_Bindings;
    double m_Time = 0;
};
}
