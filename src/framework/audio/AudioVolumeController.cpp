/*
 * Keeps each kind's on/off choice as text in the preferences and applies it by switching that
 * kind's sound root on or off.
 */
#include "framework/audio/AudioVolumeController.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/audio/AudioRootObject.h"

#include <algorithm>
#include <cctype>

namespace Pendral
{
void AudioVolumeController::Pause(bool pause)
{
    if (!pause)
        Engine::Log::Debug("bgmValue : {}   seValue : {}   voiceValue : {}", m_Preferences.GetString("BGM"),
                           m_Preferences.GetString("SE"), m_Preferences.GetString("Voice"));
    for (const Kind kind : {Kind::BGM, Kind::SE, Kind::Voice})
        Pause(kind, pause);
}

// Anything but a plain no counts as on.
bool AudioVolumeController::IsChosen(Kind kind) const
{
    // Only the stored text is lowered, which is enough to match the "False" that Choose writes.
    return !std::ranges::equal(m_Preferences.GetString(ToString(kind)), std::string_view("false"), {},
                               [](unsigned char letter) { return std::tolower(letter); });
}

void AudioVolumeController::Choose(Kind kind, bool active)
{
    m_Preferences.SetString(ToString(kind), active ? "True" : "False");
    m_Roots.GetSoundRoot(kind).SetActive(active);
}

void AudioVolumeController::Pause(Kind kind, bool pause)
{
    // A pause leaves the stored choice alone, so that resuming can read it back. Resuming also
    // rewrites it in the usual spelling: "FALSE" becomes "False".
    if (pause)
        m_Roots.GetSoundRoot(kind).SetActive(false);
    else
        Choose(kind, IsChosen(kind));
}
}
