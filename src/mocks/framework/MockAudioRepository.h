/*
 * Answers loads with a null clip, which Get still wraps in an AudioEntity for its caller.
 */
#pragma once

#include "framework/audio/AudioRepository.h"

namespace Pendral
{
// Has no clips, and takes a frame to say so.
class MockAudioRepository : public IAudioRepository, public Owner
{
public:
    Task<> Preload() override { co_await NextFrame(); }
    Task<> Preload(std::string) override { co_await NextFrame(); }

    Task<std::shared_ptr<Engine::SoundClip>> Load(std::string) override
    {
        co_await NextFrame();
        co_return nullptr;
    }

    Task<AudioEntity> Get(std::string audioName, AudioEntity::AudioType audioType) override
    {
        // The frame's wait comes from Load. It takes its own copy of the name, so the name is
        // still whole for Create.
        co_return AudioSourceFactory::Create(audioName, co_await Load(audioName), audioType);
    }
};
}
