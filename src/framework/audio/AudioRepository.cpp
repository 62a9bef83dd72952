/*
 * Loads clips through the mixer and pairs them with their name and kind.
 */
#include "framework/audio/AudioRepository.h"

namespace Pendral
{
Task<> AudioRepository::Preload()
{
    // Only these two labels are prefetched; a voice is loaded when it is asked for by name.
    m_Mixer.PrefetchLabel("BGM");
    m_Mixer.PrefetchLabel("SE");
    co_return;
}

Task<> AudioRepository::Preload(std::string audioName)
{
    m_Mixer.Load(audioName);
    co_return;
}

Task<std::shared_ptr<Engine::SoundClip>> AudioRepository::Load(std::string audioName)
{
    co_return m_Mixer.Load(audioName);
}

Task<AudioEntity> AudioRepository::Get(std::string audioName, AudioEntity::AudioType audioType)
{
    co_return AudioSourceFactory::Create(audioName, co_await Load(audioName), audioType);
}
}
