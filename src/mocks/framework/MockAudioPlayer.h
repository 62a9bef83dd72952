/*
 * Accepts the player's calls and plays nothing. The awaited ones share Moment for their short
 * wait, while the stop calls that return void come back at once. No name is looked up, so an
 * unknown one does not fail.
 */
#pragma once

#include "framework/audio/IAudioPlayer.h"

namespace Pendral
{
// Makes no sound, and takes a millisecond over everything that can be awaited.
class MockAudioPlayer : public IAudioPlayer, public Owner
{
public:
    Task<> Preload() override { return Moment(); }
    Task<> Preload(std::string_view) override { return Moment(); }
    Task<> Load(std::string_view) override { return Moment(); }

    Task<> PlayBGM(std::string_view, int) override { return Moment(); }
    Task<> StopBGM(int) override { return Moment(); }
    Task<> CrossFadeBGM(std::string_view, int) override { return Moment(); }
    Task<> ReplayBGM() override { return Moment(); }

    Task<> PlaySE(std::string_view, bool) override { return Moment(); }
    void StopSE(std::string_view) override {}
    void StopAllSE() override {}
    void StopAllSENoLoop() override {}

    Task<float> PlayVoice(std::string_view) override
    {
        co_await Moment();
        // Ten for any voice name, though the call itself lasts only the moment above.
        co_return 10;
    }

    void StopVoice(std::string_view) override {}
    void StopAllVoice() override {}

private:
    // Delay counts in seconds, so 0.001 is the one millisecond.
    Task<> Moment() { co_await Engine::Delay(0.001f); }
};
}
