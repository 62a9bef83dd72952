#pragma once

#include <memory>
#include <string>

namespace Engine
{
// A sound on its way to the speakers, until it is destroyed.
class Voice
{
public:
    virtual ~Voice() = default;
    virtual bool IsSounding() const = 0;
    virtual void SetVolume(float volume) = 0;
};

// The machine's sound output. It outlives its voices. A file that cannot be decoded is a ContentError.
class SoundDevice
{
public:
    struct Cue
    {
        std::string path;
        bool loop = false;
        float volume = 1;
        // How far in to begin. A loop that is not streamed always begins at its start.
        float seconds = 0;
    };

    // None on a machine without one.
    static std::unique_ptr<SoundDevice> Open();

    virtual ~SoundDevice() = default;

    // An effect is decoded when it is first played, and kept.
    virtual std::unique_ptr<Voice> PlayEffect(const Cue& cue) = 0;
    // One piece of music streams; any that overlaps it is decoded whole, for as long as it plays.
    virtual std::unique_ptr<Voice> PlayMusic(const Cue& cue) = 0;
};
}
