/*
 * Wires five buttons to the audio player in Start. Three cross-fade to the next time of day, and
 * the two fever buttons use PlayBGM with a fixed fade.
 */
#include "debug/check/AudioTest.h"

#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
namespace
{
constexpr int s_FadeOutMillisecond = 500;
}

void AudioTest::Start()
{
    CrossFadeOnClick(m_NoonToEveningButton, SoundNameKeys::bgmEvening);
    CrossFadeOnClick(m_EveningToNightButton, SoundNameKeys::bgmNight);
    CrossFadeOnClick(m_NightToNoonButton, SoundNameKeys::bgmNoon);
    PlayOnClick(m_FeverButton, SoundNameKeys::bgmFever);
    PlayOnClick(m_FeverEndButton, SoundNameKeys::bgmNoon);
}

// The length is read at each click, so a new number counts from the next click on. Only the
// pointer to piece is kept, so its text must outlive the subscription.
void AudioTest::CrossFadeOnClick(ButtonBase& button, const char* piece)
{
    button.onClickObserve().Subscribe(*this,
                                      [this, piece] { m_AudioPlayer.CrossFadeBGM(piece, m_Input.Value()).Forget(); });
}

void AudioTest::PlayOnClick(ButtonBase& button, const char* piece)
{
    button.onClickObserve().Subscribe(*this,
                                      [this, piece] { m_AudioPlayer.PlayBGM(piece, s_FadeOutMillisecond).Forget(); });
}
}
