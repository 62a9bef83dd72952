#pragma once

#include "framework/Prelude.h"

#include <string>
#include <string_view>

namespace Pendral
{
// How the game plays and stops everything, by the sound's address. Times are in milliseconds.
class IAudioPlayer
{
public:
    virtual ~IAudioPlayer() = default;

    virtual Task<> Preload() = 0;
    virtual Task<> Preload(std::string_view audioName) = 0;
    virtual Task<> Load(std::string_view audioName) = 0;

    // Asking for the piece that is playing starts it again.
    virtual Task<> PlayBGM(std::string_view audioName, int beforeBGMFadeOutMillisecond) = 0;
    virtual Task<> StopBGM(int fadeOutMillisecond) = 0;
    virtual Task<> CrossFadeBGM(std::string_view audioName, int fadeMillisecond) = 0;
    virtual Task<> ReplayBGM() = 0;

    // Completes when the effect has started, not when it ends.
    virtual Task<> PlaySE(std::string_view audioName, bool loop) = 0;
    // Stops the oldest of that name, even one that is only on its way.
    virtual void StopSE(std::string_view audioName) = 0;
    virtual void StopAllSE() = 0;
    virtual void StopAllSENoLoop() = 0;

    // Gives the voice's length in seconds.
    virtual Task<float> PlayVoice(std::string_view audioName) = 0;
    virtual void StopVoice(std::string_view audioName) = 0;
    virtual void StopAllVoice() = 0;

    // An effect that nobody waits for.
    void Sound(std::string_view audioName) { PlaySE(audioName, false).Forget(); }
    void Loop(std::string_view audioName) { PlaySE(audioName, true).Forget(); }
};
}
