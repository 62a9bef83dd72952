/*
 * Fetches clips from the repository and passes them to the music, effect or voice channel, while
 * stops go straight to the channel. The one piece of state is the name of the last music asked
 * for, which ReplayBGM uses to fetch the clip again.
 */
#include "framework/audio/AudioPlayer.h"

#include "framework/audio/AudioBGM.h"
#include "framework/audio/AudioChannel.h"
#include "framework/audio/AudioRepository.h"

// A name is only borrowed, so each of these copies it before its first wait.
namespace Pendral
{
using AudioType = AudioEntity::AudioType;

Task<> AudioPlayer::Preload()
{
    co_await m_Repository.Preload();
}

Task<> AudioPlayer::Preload(std::string_view audioName)
{
    co_await m_Repository.Preload(std::string(audioName));
}

Task<> AudioPlayer::Load(std::string_view audioName)
{
    co_await m_Repository.Load(std::string(audioName));
}

Task<> AudioPlayer::PlayBGM(std::string_view audioName, int beforeBGMFadeOutMillisecond)
{
    // Stored before the fetch, so it names the latest request even if loading fails. StopBGM
    // leaves it alone, so a stopped piece can be replayed.
    m_BeforeBgmName = audioName;
    co_await m_BGM.Play(co_await m_Repository.Get(m_BeforeBgmName, AudioType::BGM), beforeBGMFadeOutMillisecond);
}

Task<> AudioPlayer::StopBGM(int fadeOutMillisecond)
{
    co_await m_BGM.FadeOut(fadeOutMillisecond);
}

Task<> AudioPlayer::CrossFadeBGM(std::string_view audioName, int fadeMillisecond)
{
    m_BeforeBgmName = audioName;
    co_await m_BGM.CrossFade(co_await m_Repository.Get(m_BeforeBgmName, AudioType::BGM), fadeMillisecond);
}

Task<> AudioPlayer::ReplayBGM()
{
    // Cuts the music first, so Play finds no piece to fade and its 1 millisecond is not spent.
    m_BGM.ForceStop();
    co_await m_BGM.Play(co_await m_Repository.Get(m_BeforeBgmName, AudioType::BGM), 1);
}

Task<> AudioPlayer::PlaySE(std::string_view audioName, bool loop)
{
    // Done once the sound object has been made, not when the sound has ended.
    co_await m_SE.Play(co_await m_Repository.Get(std::string(audioName), AudioType::SE), loop);
}

void AudioPlayer::StopSE(std::string_view audioName)
{
    m_SE.Stop(audioName);
}

void AudioPlayer::StopAllSE()
{
    m_SE.StopAll();
}

void AudioPlayer::StopAllSENoLoop()
{
    m_SE.StopAllNoLoop();
}

Task<float> AudioPlayer::PlayVoice(std::string_view audioName)
{
    // Kept as a local and copied into Play, because the length is read afterwards. The result is
    // in seconds, 0 without a clip, and comes back without waiting for the voice to finish.
    const AudioEntity voice = co_await m_Repository.Get(std::string(audioName), AudioType::Voice);
    co_await m_Voice.Play(voice);
    co_return voice.length();
}

void AudioPlayer::StopVoice(std::string_view audioName)
{
    m_Voice.Stop(audioName);
}

void AudioPlayer::StopAllVoice()
{
    m_Voice.StopAll();
}
}
