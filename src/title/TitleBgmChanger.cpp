/*
 * Starts the theme when the music setting publishes true and stops it on false.
 */
#include "title/TitleBgmChanger.h"

#include "foundation/contracts/Title.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
TitleBgmChanger::TitleBgmChanger(IAudioPlayer& audioPlayer, ISetting& setting) : m_AudioPlayer(audioPlayer)
{
    // The callback can't await, so the task is left to run by itself.
    setting.changeBgmEnable().Subscribe(*this, [this](bool enable) { ChangeBgmAsync(enable).Forget(); });
}

Task<> TitleBgmChanger::ChangeBgmAsync(bool enable)
{
    if (enable)
        co_await m_AudioPlayer.PlayBGM(SoundNameKeys::bgmKettlemoor, 500);
    else
        co_await m_AudioPlayer.StopBGM(1);
}
}
