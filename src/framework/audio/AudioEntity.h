#pragma once

#include "engine/audio/Mixer.h"

namespace Pendral
{
// A clip on its way to a channel.
struct AudioEntity
{
    enum class AudioType
    {
        Empty,
        BGM,
        SE,
        Voice,
    };

    // In seconds.
    float length() const { return clip ? clip->Length() : 0; }

    std::string name;
    std::shared_ptr<Engine::SoundClip> clip;
    AudioType audioType = AudioType::Empty;
};

// Also the name of the kind's mixer group and of its preference.
constexpr std::string_view ToString(AudioEntity::AudioType type)
{
    constexpr std::string_view names[] = {"Empty", "BGM", "SE", "Voice"};
    return names[static_cast<int>(type)];
}
}
