/*
 * Plays clips by writing sampled keys into the poses, sprites and active flags of nodes. Play
 * finds a state and binds its tracks to nodes, and Apply writes the pose for the current time;
 * Animate moves that time on each frame and follows a clip's next state. Binding a clip first
 * undoes the old one's pose, so what the new clip leaves alone does not stay bent. Bindings hold
 * handles, so a node may vanish while its clip plays.
 */
#include "engine/animation/Animator.h"

#include "engine/Runtime.h"
#include "engine/core/ContentError.h"
#include "engine/ui/Image.h"

#include <fmt/core.h>

#include <cmath>

namespace Engine
{
namespace
{
const ClipSet& ClipsOf(Node& node)
{
    const std::string_view name = node.Source().Text("animator");
    const ClipSet* const clips = node.GetRuntime().clips.Find(name);
    if (!clips)
        node.Source().Fail(fmt::format("there are no clips named {}", name));
    return *clips;
}

void ApplyKey(Track::Property property, const Track::Key& key, Node& node)
{
    // A key has room for four numbers, and each property takes as many as it needs from the front.
    const auto [x, y, z, w] = key.value;
    switch (property)
    {
    case Track::Property::Position:
        node.pose.offset = {x, y};
        break;
    case Track::Property::Scale:
        node.pose.scale = {x, y};
        break;
    case Track::Property::Rotation:
        node.pose.rotation = x;
        break;
    case Track::Property::Alpha:
        node.pose.alpha = x;
        break;
    case Track::Property::Color:
        node.pose.tint = {x, y, z, w};
        break;
    case Track::Property::Sprite:
        node.As<Image>().SetSprite(key.sprite);
        break;
    case Track::Property::Active:
        node.SetActive(x != 0);
        break;
    }
}

// Only the one property: another animator may be driving the rest.
void Undo(Track::Property property, Node& node)
{
    // At rest, position and rotation are 0, while scale, alpha and tint are 1. Sprite and active
    // state have no such value and stay as the clip left them.
    if (property == Track::Property::Position || property == Track::Property::Rotation)
        ApplyKey(property, {}, node);
    else if (property != Track::Property::Sprite && property != Track::Property::Active)
        ApplyKey(property, {.value = {1, 1, 1, 1}}, node);
}
}

Animator::Animator(Node& node)
    : Component(node), m_Clips(ClipsOf(node)), m_DefaultState(Setting().Text("state", m_Clips.defaultState))
{
    Animator::OnEnable();
}

void Animator::Play(std::string_view name, float normalizedTime)
{
    const Clip* const clip = m_Clips.Find(name);
    // Checked before Bind, so an unknown name leaves the current state playing.
    if (!clip)
        throw ContentError(m_Clips.where, fmt::format("there is no state {} for {}", name, GetNode().Path()));
    Bind(*clip);
    // Half of a clip of length 2, given as 0.5, starts at time 1.
    m_Time = normalizedTime * clip->length;
    Apply();
}

std::string_view Animator::StateName() const
{
    return m_Clip ? m_Clip->name : std::string_view();
}

float Animator::NormalizedTime() const
{
    // With no clip or no length this is 1, so a wait for the end does not hang or divide by zero.
    // At time 5 in a clip of length 2 it is 2.5.
    return m_Clip && m_Clip->length > 0 ? static_cast<float>(m_Time / m_Clip->length) : 1;
}

std::vector<std::string_view> Animator::StateNames() const
{
    std::vector<std::string_view> names;
    for (const Clip& clip : m_Clips.clips)
        names.push_back(clip.name);
    return names;
}

void Animator::OnEnable()
{
    if (!m_DefaultState.empty())
        Play(m_DefaultState);
}

void Animator::Animate()
{
    if (!m_Clip)
        return;
    // The next state follows a frame after the end, so that whoever waits for the end sees it.
    if (!m_Clip->next.empty() && NormalizedTime() >= 1)
        Play(m_Clip->next);
    // Asked before time moves, so the step that crosses the end still writes the last pose. After
    // that a finished clip leaves its nodes alone.
    const bool wasMoving = m_Clip->loops || m_Time < m_Clip->length;
    m_Time += DeltaTime() * speed * m_Clip->speed;
    if (wasMoving)
        Apply();
}

void Animator::Bind(const Clip& clip)
{
    // A node destroyed since it was bound is passed over.
    for (const Binding& binding : std::exchange(m_Bindings, {}))
        if (binding.node)
            Undo(binding.track->property, *binding.node);

    m_Clip = &clip;
    for (const Track& track : clip.tracks)
    {
        // A track without a node name drives the animator's own node; a name may match several
        // nodes, and each gets a binding.
        const std::vector<Node*> nodes = track.node.empty() ? std::vector{&GetNode()} : GetNode().FindAll(track.node);
        if (nodes.empty() && !track.isOptional && !GetNode().IsDestroyed())
            throw ContentError(track.where, fmt::format("{} has no part named {}", Setting().where, track.node));
        for (Node* node : nodes)
            m_Bindings.push_back({&track, *node});
    }
}

void Animator::Apply() const
{
    const bool wraps = m_Clip->loops && m_Clip->length > 0;
    // A loop of length 2 at time 5 samples at 1. Without a loop, time runs past the end and Sample
    // holds the last key.
    const auto time = static_cast<float>(wraps ? std::fmod(m_Time, m_Clip->length) : m_Time);
    // A track that shows the animator's own node starts it again, and so replaces the bindings.
    for (std::size_t index = 0; index < m_Bindings.size(); ++index)
        if (const auto& [track, node] = m_Bindings[index]; node)
            ApplyKey(track->property, track->Sample(time), *node);
}
}
