#pragma once

#include "engine/animation/Ease.h"
#include "engine/assets/Element.h"

#include <array>
#include <map>

namespace Engine
{
class Sprite;
class SpriteLibrary;

// One property of some nodes over time.
struct Track
{
    enum class Property
    {
        Position,
        Scale,
        Rotation,
        Alpha,
        Color,
        Sprite,
        Active,
    };

    struct Key
    {
        float time = 0;
        std::array<float, 4> value{};
        const Sprite* sprite = nullptr;
        // Of the way from the key before.
        Ease ease = Ease::Linear;
    };

    Key Sample(float time) const;

    // Empty for the animator's own node.
    std::string node;
    bool isOptional = false;
    Property property = Property::Position;
    std::vector<Key> keys;
    std::string where;
};

// A state of an animator.
struct Clip
{
    std::string name;
    float length = 0;
    float speed = 1;
    bool loops = false;
    std::string next;
    std::vector<Track> tracks;
};

// The states of one file, shared by every animator that names it.
struct ClipSet
{
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips;
    std::string defaultState;
    std::string where;
};

// The clip files by name, each read on first use. docs/views.md gives the format.
class ClipLibrary
{
public:
    ClipLibrary(const std::string& folder, const SpriteLibrary& sprites);

    const ClipSet* Find(std::string_view name);
    std::vector<std::string> Names() const;

private:
    const SpriteLibrary& m_Sprites;
    std::map<std::string, std::string, std::less<>> m_Paths;
    std::map<std::string, ClipSet, std::less<>> m_Sets;
};
}
