#pragma once

#include "foundation/Prelude.h"

namespace Kettlemoor
{
class ISetting;

// Stops and restarts the title's theme as the player flips the music switch.
class TitleBgmChanger : public Owner
{
public:
    TitleBgmChanger(IAudioPlayer& audioPlayer, ISetting& setting);

    Task<> ChangeBgmAsync(bool enable);

private:
    IAudioPlayer& m_AudioPlayer;
};
}
