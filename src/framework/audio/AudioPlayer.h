/*
 * Gives a scene a single entry point for music, effects and voices. It owns no channel: the
 * references passed in must outlive it, and the music behind them may go on after the player has
 * gone.
 */
#pragma once

#include "framework/audio/IAudioPlayer.h"

namespace Pendral
{
class IAudioBGM;
class IAudioRepository;
class IAudioSE;
class IAudioVoice;

// Fetches a clip and hands it to the channel of its kind. One lives in each scene.
class AudioPlayer : public IAudioPlayer, public Owner
{
public:
    AudioPlayer(IAudioBGM& bgm, IAudioSE& se, IAudioVoice& voice, IAudioRepository& repository)
        : m_BGM(bgm), m_SE(se), m_Voice(voice), m_Repository(repository)
    {
    }

    Task<> Preload() override;
    Task<> Preload(std::string_view audioName) override;
    Task<> Load(std::string_view audioName) override;

    // The fade applies to the piece that is playing now, not to the new one.
    Task<> PlayBGM(std::string_view audioName, int beforeBGMFadeOutMillisecond) override;
    Task<> StopBGM(int fadeOutMillisecond) override;
    Task<> CrossFadeBGM(std::string_view audioName, int fadeMillisecond) override;
    Task<> ReplayBGM() override;

    Task<> PlaySE(std::string_view audioName, bool loop) override;
    void StopSE(std::string_view audioName) override;
    void StopAllSE() override;
    void StopAllSENoLoop() override;

    Task<float> PlayVoice(std::string_view audioName) override;
    void StopVoice(std::string_view audioName) override;
    void StopAllVoice() override;

private:
    IAudioBGM& m_BGM;
    IAudioSE& m_SE;
    IAudioVoice& m_Voice;
    IAudioRepository& m_Repository;
    // Set by PlayBGM and CrossFadeBGM. It belongs to this player, so the player of the next scene
    // does not know a piece begun in this one.
    std::string m_BeforeBgmName;
};
}
