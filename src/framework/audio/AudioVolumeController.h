#pragma once

#include "framework/audio/AudioEntity.h"

namespace Engine
{
class Preferences;
}

namespace Pendral
{
class AudioRootObject;

// Switches each kind of sound on or off, and remembers the player's choice.
// Whoever switches the music back on starts it again.
class AudioVolumeController
{
public:
    AudioVolumeController(const AudioRootObject& roots, Engine::Mixer& mixer, Engine::Preferences& preferences)
        : m_Roots(roots), m_Mixer(mixer), m_Preferences(preferences)
    {
    }

    float GetBGMVolume() const { return m_Mixer.GroupVolume("BGM"); }
    float GetSEVolume() const { return m_Mixer.GroupVolume("SE"); }
    void SetBGMVolume(float volume) { m_Mixer.SetGroupVolume("BGM", volume); }
    void SetSEVolume(float volume) { m_Mixer.SetGroupVolume("SE", volume); }

    bool GetBGMActive() const { return IsChosen(Kind::BGM); }
    bool GetSEActive() const { return IsChosen(Kind::SE); }
    bool GetVoiceActive() const { return IsChosen(Kind::Voice); }
    void SetBGMActive(bool active) { Choose(Kind::BGM, active); }
    void SetSEActive(bool active) { Choose(Kind::SE, active); }
    void SetVoiceActive(bool active) { Choose(Kind::Voice, active); }

    // Silences everything for a while, or restores the remembered choices.
    void Pause(bool pause);
    void PauseSE(bool pause) { Pause(Kind::SE, pause); }

private:
    using Kind = AudioEntity::AudioType;

    bool IsChosen(Kind kind) const;
    void Choose(Kind kind, bool active);
    void Pause(Kind kind, bool pause);

    const AudioRootObject& m_Roots;
    Engine::Mixer& m_Mixer;
    Engine::Preferences& m_Preferences;
};
}
