/*
 * Plays Ogg clips on the sound device, or merely keeps their time when there is none. Load keeps
 * one clip for each address, and Play wraps it in a Sounding, which enters itself in the shared
 * list and is owned by the caller. With a voice, the voice tells whether the sound is over;
 * without one, elapsed frame time does. Pausing closes the device, and resuming opens it again and
 * restarts unfinished sounds where they were, which relies on Advance being called as frames pass.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Ogg.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/SoundDevice.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace Engine
{
namespace
{
// Anything longer is music, and too large to keep decoded.
constexpr float s_LongestEffect = 12;

// Holds the path and length but no samples. The length is read at once, so a file that isn't valid
// fails in Load and not in Play.
struct OggClip final : SoundClip
{
    explicit OggClip(const std::string& file) : path(file), address(Files::Stem(file)), length(ReadOggLength(file)) {}

    float Length() const override { return length; }

    std::string path;
    std::string address;
    float length;
};

// A playback is on the mixer's list for as long as it lives. Without a voice, it only keeps the time.
class Sounding final : public Playback
{
public:
    // The clip and the group volume are held by reference. Both live in maps of the mixer's State
    // that never erase an entry, so they stay valid while the mixer does.
    Sounding(std::vector<Sounding*>& list, const OggClip& clip, const float& groupVolume, bool loop, float volume)
        : m_List(list), m_Clip(clip), m_GroupVolume(groupVolume), m_Loops(loop), m_Volume(volume)
    {
        m_List.push_back(this);
    }

    ~Sounding() override { std::erase(m_List, this); }

    // With no voice, a loop plays on for good and any other sound ends once m_Elapsed reaches the
    // clip's length.
    bool IsPlaying() const override { return m_Voice ? m_Voice->IsSounding() : m_Loops || m_Elapsed < m_Clip.length; }

    void SetVolume(float volume) override
    {
        m_Volume = volume;
        ApplyVolume();
    }

    void StartOn(SoundDevice& device)
    {
        if (!IsPlaying())
            return;
        // The start position wraps for loops: a 30 second loop that has run for 65 seconds starts
        // 5 seconds in.
        const SoundDevice::Cue cue{m_Clip.path, m_Loops, Loudness(), std::fmod(m_Elapsed, m_Clip.length)};
        m_Voice = m_Clip.length > s_LongestEffect ? device.PlayMusic(cue) : device.PlayEffect(cue);
    }

    void LeaveDevice()
    {
        // Frame time can lag behind the device. If a 10 second voice has ended with m_Elapsed at
        // 9.9, dropping the voice alone would make the sound count as playing again, so its time
        // is moved to the end first.
        if (!IsPlaying())
            m_Elapsed = m_Clip.length;
        m_Voice.reset();
    }

    void ApplyVolume()
    {
        if (m_Voice)
            m_Voice->SetVolume(Loudness());
    }

    void Advance(float seconds) { m_Elapsed += seconds; }
    const std::string& Address() const { return m_Clip.address; }

private:
    // Only the sound's own volume is clamped here; SetGroupVolume has clamped the other. A volume
    // of 0.5 in a group at 0.4 gives 0.2.
    float Loudness() const { return std::clamp(m_Volume, 0.f, 1.f) * m_GroupVolume; }

    std::vector<Sounding*>& m_List;
    const OggClip& m_Clip;
    const float& m_GroupVolume;
    bool m_Loops;
    float m_Volume;
    float m_Elapsed = 0;
    std::unique_ptr<Voice> m_Voice;
};
}

struct Mixer::State
{
    // Finds the group or adds it at 1; emplace leaves an existing volume alone. Map nodes don't
    // move, so a Sounding can keep the reference.
    float& VolumeOf(std::string_view group) { return groupVolumes.emplace(group, 1).first->second; }

    void TakeDevice()
    {
        // When no device opens, the pointer stays null and the sounds go on by elapsed time. The
        // guard is inside the loop so that one sound that can't start doesn't hold back the rest.
        if (output == Output::Device && (device = SoundDevice::Open()))
            for (Sounding* sounding : soundings)
                Log::Guard([&] { sounding->StartOn(*device); });
    }

    // An open device is fed silence dozens of times a second, and keeps the sound card awake.
    void GiveUpDevice()
    {
        // Voices are released before the device that made them.
        for (Sounding* sounding : soundings)
            sounding->LeaveDevice();
        device.reset();
    }

    std::string folder;
    Output output = Output::Silent;
    std::unique_ptr<SoundDevice> device;
    Files::Index paths;
    std::map<std::string, std::shared_ptr<OggClip>, std::less<>> clips;
    std::map<std::string, float, std::less<>> groupVolumes;
    std::vector<Sounding*> soundings;
    bool isPaused = false;
};

Mixer::Mixer(std::string folder, Output output) : m_State(std::make_unique<State>())
{
    // The folder is listed before the next line moves the string away.
    m_State->paths = Files::ListByStem(folder, ".ogg");
    m_State->folder = std::move(folder);
    m_State->output = output;
    m_State->TakeDevice();
}

Mixer::~Mixer() = default;

std::shared_ptr<SoundClip> Mixer::Load(std::string_view address)
{
    const auto file = m_State->paths.find(address);
    if (file == m_State->paths.end())
        throw ContentError(m_State->folder, fmt::format("there is no sound \"{}\"", address));
    // If reading the file throws, the new slot stays empty, and the next Load of this address
    // tries again.
    std::shared_ptr<OggClip>& clip = m_State->clips[file->first];
    if (!clip)
        clip = std::make_shared<OggClip>(file->second);
    return clip;
}

void Mixer::PrefetchLabel(std::string_view label)
{
    const std::vector<std::string> paths = Files::List(fmt::format("{}/{}", m_State->folder, label), ".ogg");
    if (paths.empty())
        throw ContentError(m_State->folder, fmt::format("no sound has the label \"{}\"", label));
    for (const std::string& path : paths)
        Load(Files::Stem(path));
}

std::unique_ptr<Playback> Mixer::Play(std::shared_ptr<SoundClip> clip, std::string_view group, bool loop, float volume)
{
    // The cast gives null for a null clip as well as for another kind of SoundClip, so both are
    // refused.
    const auto* loaded = dynamic_cast<const OggClip*>(clip.get());
    if (!loaded)
        throw std::invalid_argument("the mixer plays only the clips that it has loaded");
    auto sounding = std::make_unique<Sounding>(m_State->soundings, *loaded, m_State->VolumeOf(group), loop, volume);
    // There is no device during a pause. A sound begun then has no voice until TakeDevice starts
    // it on resuming.
    if (m_State->device)
        sounding->StartOn(*m_State->device);
    return sounding;
}

float Mixer::GroupVolume(std::string_view group) const
{
    // Asking about an unknown group also adds it, even though this method is const.
    return m_State->VolumeOf(group);
}

void Mixer::SetGroupVolume(std::string_view group, float volume)
{
    m_State->VolumeOf(group) = std::clamp(volume, 0.f, 1.f);
    // Each sounding reads the group volume through its reference, so it only has to pass the new
    // loudness to its voice.
    for (Sounding* sounding : m_State->soundings)
        sounding->ApplyVolume();
}

void Mixer::SetPaused(bool paused)
{
    // Acts only on a change, so pausing twice doesn't matter and resuming twice doesn't open a
    // second device.
    if (std::exchange(m_State->isPaused, paused) != paused)
        paused ? m_State->GiveUpDevice() : m_State->TakeDevice();
}

void Mixer::Advance(float seconds)
{
    // Positions stand still during a pause, so that resumed sounds go on from where they stopped.
    if (m_State->isPaused)
        return;
    for (Sounding* sounding : m_State->soundings)
        sounding->Advance(seconds);
}

std::vector<std::string> Mixer::Playing() const
{
    std::vector<std::string> addresses;
    for (const Sounding* sounding : m_State->soundings)
    {
        if (sounding->IsPlaying())
            addresses.push_back(sounding->Address());
    }
    return addresses;
}
}
