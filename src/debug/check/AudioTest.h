#pragma once

#include "engine/ui/NumberField.h"
#include "foundation/ViewKit.h"

namespace Kettlemoor
{
// Buttons for judging by ear how one piece of music gives way to another.
class AudioTest : public Component
{
public:
    AudioTest(Node& node, IAudioPlayer& audioPlayer) : Component(node), m_AudioPlayer(audioPlayer) {}

    void Start() override;

private:
    void CrossFadeOnClick(ButtonBase& button, const char* piece);
    void PlayOnClick(ButtonBase& button, const char* piece);

    IAudioPlayer& m_AudioPlayer;
    ButtonBase& m_NoonToEveningButton = Part<ButtonBase>("m_NoonToEveningButton");
    ButtonBase& m_EveningToNightButton = Part<ButtonBase>("m_EveningToNightButton");
    ButtonBase& m_NightToNoonButton = Part<ButtonBase>("m_NightToNoonButton");
    ButtonBase& m_FeverButton = Part<ButtonBase>("m_FeverButton");
    ButtonBase& m_FeverEndButton = Part<ButtonBase>("m_FeverEndButton");
    // The cross-fade's length, in milliseconds.
    Engine::NumberField& m_Input = Part<Engine::NumberField>("m_Input");
};
}
