#include "framework/audio/AudioObject.h"

#include "engine/Runtime.h"
#include "framework/audio/AudioRootObject.h"
#include "framework/views/TemplateLoader.h"

#include <cmath>
#include <numbers>

namespace Pendral
{
void AudioObject::Construct(AudioEntity audio, bool loop)
{
    m_Audio = std::move(audio);
    m_Loop = loop;
    GetNode().SetName(m_Audio.name);
    Engine::Node& root = Service<AudioRootObject>().GetSoundRoot(m_Audio.audioType);
    GetNode().SetParent(root);
    if (!root.IsActive())
        Destroy();
}

void AudioObject::Start()
{
    if (m_Audio.clip)
        m_Playback = GetRuntime().mixer.Play(m_Audio.clip, ToString(m_Audio.audioType), m_Loop, m_Volume);
}

void AudioObject::Update()
{
    if (!m_Playback || !m_Playback->IsPlaying())
        return Destroy();
    if (!m_Fade)
        return;
    m_Fade->elapsed += Engine::DeltaTime();
    ApplyFade();
}

// A silenced object no longer updates, so its fade counts as over.
Task<> AudioObject::UntilFaded(Engine::Handle<AudioObject> object)
{
    while (object && object->m_Fade && object->GetNode().IsActiveInHierarchy())
        co_await NextFrame();
}

Task<> AudioObject::BeginFade(Fade fade)
{
    m_Fade = fade;
    ApplyFade();
    return UntilFaded(*this);
}

void AudioObject::ApplyFade()
{
    if (m_Fade->elapsed >= m_Fade->seconds)
    {
        if (std::exchange(m_Fade, std::nullopt)->to == 0)
            Destroy();
        return;
    }
    const float progress = (1 - std::cos(std::numbers::pi_v<float> * m_Fade->elapsed / m_Fade->seconds)) / 2;
    m_Volume = Engine::Lerp(m_Fade->from, m_Fade->to, progress);
    if (m_Playback)
        m_Playback->SetVolume(m_Volume);
}

Task<AudioHandle> AudioObjectFactory::Create(AudioEntity audio, bool loop)
{
    AudioObject* const object = co_await m_TemplateLoader.Create<AudioObject>("AudioObject", SceneAnchorIndex::Empty);
    object->Construct(std::move(audio), loop);
    co_return *object;
}
}
