/*
 * Turns the name of a sound into an entity that a channel can play. Get loads the clip and joins
 * it to the name and kind; channels later use the name to find the sound again, and the kind
 * decides its mixer group and root node.
 */
#pragma once

#include "framework/Prelude.h"
#include "framework/audio/AudioEntity.h"

namespace Pendral
{
struct AudioSourceFactory
{
    static AudioEntity Create(std::string name, std::shared_ptr<Engine::SoundClip> clip, AudioEntity::AudioType type)
    {
        // Follows the field order of AudioEntity, so the two must change together.
        return {std::move(name), std::move(clip), type};
    }
};

class IAudioRepository
{
public:
    virtual ~IAudioRepository() = default;
    virtual Task<> Preload() = 0;
    // Names are taken by value, so a coroutine holds its own copy.
    virtual Task<> Preload(std::string audioName) = 0;
    virtual Task<std::shared_ptr<Engine::SoundClip>> Load(std::string audioName) = 0;
    virtual Task<AudioEntity> Get(std::string audioName, AudioEntity::AudioType audioType) = 0;
};

// Clips by address. It answers inside the call, so requests reach their channels in the order they were made.
class AudioRepository : public IAudioRepository
{
public:
    explicit AudioRepository(Engine::Mixer& mixer) : m_Mixer(mixer) {}

    Task<> Preload() override;
    Task<> Preload(std::string audioName) override;
    Task<std::shared_ptr<Engine::SoundClip>> Load(std::string audioName) override;
    Task<AudioEntity> Get(std::string audioName, AudioEntity::AudioType audioType) override;

private:
    Engine::Mixer& m_Mixer;
};
}
