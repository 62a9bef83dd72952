/*
 * Reads animation files into clip sets and samples their tracks. The library lists the files at
 * the start but parses one only when Find first asks for it, then keeps the set. Parsing goes down
 * from set to state to track to key and stops with an error at the element where the content is
 * wrong. Two promises made there are what Sample rests on: a track has at least one key, and its
 * keys are in order of time.
 */
#include "engine/animation/ClipLibrary.h"

#include "engine/assets/SpriteLibrary.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{
using Property = Track::Property;

// ReadTracks goes through these in order, so one element can give several tracks, with position
// first and active last.
constexpr std::pair<std::string_view, Property> s_Properties[] = {
    {"pos", Property::Position},  {"scale", Property::Scale}, {"rotation", Property::Rotation},
    {"alpha", Property::Alpha},   {"color", Property::Color}, {"sprite", Property::Sprite},
    {"active", Property::Active},
};

// Reads the attribute "key" of an element made for the purpose, so that a key's value is checked like any other.
void ReadValue(const Element& text, Property property, const SpriteLibrary& sprites, Track::Key& key)
{
    switch (property)
    {
    case Property::Position:
    case Property::Scale:
        key.value = {text.Pair("key").x, text.Pair("key").y};
        break;
    case Property::Rotation:
    case Property::Alpha:
        key.value = {text.Number("key")};
        break;
    case Property::Color: {
        const Color color = text.Colour("key");
        key.value = {color.r, color.g, color.b, color.a};
        break;
    }
    case Property::Sprite:
        key.sprite = &sprites.Get(text.Text("key"), text.where);
        // Comes after ReadKey has settled the ease, and so overrides it: there is nothing between
        // two sprites, nor between shown and hidden.
        key.ease = Ease::Step;
        break;
    case Property::Active:
        key.value = {text.Flag("key") ? 1.f : 0.f};
        key.ease = Ease::Step;
        break;
    }
}

// "time: value ease", of which only the value must be there.
Track::Key ReadKey(const Element& track, std::string_view text, Property property, const SpriteLibrary& sprites)
{
    const auto ease = ParseEase(track.Text("ease", "linear"));
    if (!ease)
        track.Fail(fmt::format("there is no ease {}", track.Text("ease")));
    // For a rotation, "0.5: 90 linear" gives time 0.5, ease linear and value 90.
    Track::Key key{.ease = *ease};

    const auto colon = text.find(':');
    // Without a colon the whole text is tried as a time, so "90" would parse; the check on the
    // colon keeps it as the value.
    if (const auto time = ParseFloat(Trim(text.substr(0, colon))); time && colon != text.npos)
    {
        key.time = *time;
        text = Trim(text.substr(colon + 1));
    }
    const auto space = text.rfind(' ');
    // Likewise, without a space the whole text is tried as an ease, and the check keeps a lone
    // word as the value.
    if (const auto ownEase = ParseEase(text.substr(space + 1)); ownEase && space != text.npos)
    {
        key.ease = *ownEase;
        text = Trim(text.substr(0, space));
    }
    // Carries the track's place in the file, so that a bad value is reported there.
    ReadValue({.attributes = {{"key", std::string(text)}}, .where = track.where}, property, sprites, key);
    return key;
}

void ReadTracks(const Element& element, const SpriteLibrary& sprites, std::vector<Track>& tracks)
{
    for (const auto& [name, property] : s_Properties)
    {
        Track track{std::string(element.Text("node")), element.Flag("optional"), property, {}, element.where};
        for (const std::string_view key : Split(element.Text(name), ';'))
            track.keys.push_back(ReadKey(element, key, property, sprites));
        // Equal times pass. The later of two such keys wins from that moment on, which makes a
        // jump.
        if (!std::ranges::is_sorted(track.keys, {}, &Track::Key::time))
            element.Fail("keys must be in order of time");
        // An attribute that is not there leaves no keys and so no track; Sample would have no
        // first key to return.
        if (!track.keys.empty())
            tracks.push_back(std::move(track));
    }
    // Must come after the reads, since it catches misspelt names by what nobody asked for.
    element.FailOnUnreadAttribute();
}

Clip ReadClip(const Element& state, const ClipSet& earlier, const SpriteLibrary& sprites)
{
    Clip clip;
    if (state.Has("like"))
    {
        // Only states above this one in the file are in the set so far, so a state cannot be
        // modelled on itself.
        const Clip* const model = earlier.Find(state.Text("like"));
        if (!model)
            state.Fail(fmt::format("there is no earlier state {}", state.Text("like")));
        clip = *model;
    }
    clip.name = state.Text("name");
    clip.length = state.Number("length", clip.length);
    clip.speed = state.Number("speed", clip.speed);
    clip.loops = state.Flag("loop", clip.loops);
    // Not inherited: a state made like another has no next unless it names one.
    clip.next = state.Text("next");
    // Added after the model's tracks, so for the same node and property the state's own are
    // applied last and win.
    for (const Element& track : state.children)
        ReadTracks(track, sprites, clip.tracks);
    state.FailOnUnreadAttribute();
    return clip;
}

ClipSet ReadClipSet(const Element& animator, const SpriteLibrary& sprites)
{
    ClipSet set{.defaultState = std::string(animator.Text("default")), .where = animator.where};
    for (const Element& state : animator.children)
        set.clips.push_back(ReadClip(state, set, sprites));
    // Waits for the whole set, because next may name a state further down.
    for (const Clip& clip : set.clips)
        for (const std::string& name : {clip.next, set.defaultState})
            if (!name.empty() && !set.Find(name))
                animator.Fail("there is no state " + name);
    animator.FailOnUnreadAttribute();
    return set;
}
}

Track::Key Track::Sample(float time) const
{
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before its first key a track holds that key's value, and after its last key the last one's.
    if (after == keys.begin())
        return keys.front();
    Key sample = *std::prev(after);
    if (after == keys.end())
        return sample;
    // The ease is that of the key being approached. From 0 at time 0 to 10 at time 2, a linear
    // track at 0.5 has t = 0.25 and gives 2.5. The divisor is above zero, as upper_bound puts the
    // next key strictly later.
    const float t = Eased(after->ease, (time - sample.time) / (after->time - sample.time));
    for (std::size_t index = 0; index < sample.value.size(); ++index)
        sample.value[index] = Lerp(sample.value[index], after->value[index], t);
    return sample;
}

const Clip* ClipSet::Find(std::string_view name) const
{
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

ClipLibrary::ClipLibrary(const std::string& folder, const SpriteLibrary& sprites)
    : m_Sprites(sprites), m_Paths(Files::ListByStem(folder, ".xml"))
{
}

const ClipSet* ClipLibrary::Find(std::string_view name)
{
    if (const auto found = m_Sets.find(name); found != m_Sets.end())
        return &found->second;
    const auto path = m_Paths.find(name);
    if (path == m_Paths.end())
        return nullptr;
    // Animators keep references into the set, so it must stay in place once loaded. If reading
    // throws, nothing is stored.
    return &m_Sets.emplace(name, ReadClipSet(Element::Load(path->second), m_Sprites)).first->second;
}

std::vector<std::string> ClipLibrary::Names() const
{
    std::vector<std::string> names;
    // Taken from the file list, so it includes sets that have not been read yet.
    for (const auto& [name, path] : m_Paths)
        names.push_back(name);
    return names;
}
}
