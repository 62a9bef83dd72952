#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
// A sound, ready to play. Everyone who loads the same address shares one.
class SoundClip
{
public:
    virtual ~SoundClip() = default;
    virtual float Length() const = 0;
};

// One playing of a clip. Destroying it stops the sound.
class Playback
{
public:
    virtual ~Playback() = default;
    virtual bool IsPlaying() const = 0;
    // From 0 to 1.
    virtual void SetVolume(float volume) = 0;
};

// Plays the baked sounds, audio/<label>/<address>.ogg, in named groups. It outlives its playbacks.
class Mixer
{
public:
    enum class Output
    {
        // The sound device; if there is none, as Silent.
        Device,
        // Sounds last as long as they should, by frame time, and nothing is heard.
        Silent,
    };

    Mixer(std::string folder, Output output);
    ~Mixer();

    // These throw a ContentError for an address or a label that there is no file for.
    std::shared_ptr<SoundClip> Load(std::string_view address);
    void PrefetchLabel(std::string_view label);

    std::unique_ptr<Playback> Play(std::shared_ptr<SoundClip> clip, std::string_view group, bool loop, float volume);

    // From 0 to 1; a group starts at 1.
    float GroupVolume(std::string_view group) const;
    void SetGroupVolume(std::string_view group, float volume);

    void SetPaused(bool paused);
    void Advance(float seconds);
    // The addresses now playing, oldest first.
    std::vector<std::string> Playing() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};
}
