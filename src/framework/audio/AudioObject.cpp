/*
 * Plays one clip on a node of its own and destroys the node when the sound is over. Construct
 * hangs the node under the root of its kind and marks the clip as due, and Start or the next
 * Update hands it to the mixer. Later updates watch for the end and move the fade along.
 */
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
    GetNode().SetName(m_Audio.name);
    GetNode().SetParent(Service<AudioRootObject>().GetSoundRoot(m_Audio.audioType));
    Play(m_Audio.clip, loop);
}

void AudioObject::Play(std::shared_ptr<Engine::SoundClip> clip, bool loop)
{
    m_Audio.clip = std::move(clip);
    m_Loop = loop;
    m_IsDue = true;
}

void AudioObject::Update()
{
    BeginIfDue();
    // An object without a clip never gets a playback, so it is destroyed here too.
    if (!m_Playback || !m_Playback->IsPlaying())
        return Destroy();
    if (!m_Fade)
        return;
    m_Fade->elapsed += Engine::DeltaTime();
    ApplyFade();
}

// A silenced sound never resumes, so nobody should take it for the one that is playing.
void AudioObject::OnDisable()
{
    m_Playback.reset();
    Destroy();
}

// Static and given a handle, so the wait can outlast the object: destruction turns the handle
// false and ends the loop.
Task<> AudioObject::UntilFaded(Engine::Handle<AudioObject> object)
{
    while (object && object->m_Fade)
        co_await NextFrame();
}

Task<> AudioObject::BeginFade(Fade fade)
{
    m_Fade = fade;
    // Applied at once, so that a FadeIn called before the sound begins has it start at volume 0. A
    // fade of 0 milliseconds is over here.
    ApplyFade();
    return UntilFaded(*this);
}

void AudioObject::ApplyFade()
{
    if (m_Fade->elapsed >= m_Fade->seconds)
    {
        // Emptying m_Fade is what releases UntilFaded. Only a fade towards 0 destroys the object.
        if (std::exchange(m_Fade, std::nullopt)->to == 0)
            Destroy();
        return;
    }
    // Half a cosine wave softens both ends: in a fade of 2 seconds, progress is about 0.15 after
    // 0.5 seconds, 0.5 after 1 and 0.85 after 1.5. The check above has already dealt with a length
    // of zero.
    const float progress = (1 - std::cos(std::numbers::pi_v<float> * m_Fade->elapsed / m_Fade->seconds)) / 2;
    m_Volume = Engine::Lerp(m_Fade->from, m_Fade->to, progress);
    if (m_Playback)
        m_Playback->SetVolume(m_Volume);
}

void AudioObject::BeginIfDue()
{
    if (std::exchange(m_IsDue, false) && m_Audio.clip)
        m_Playback = GetRuntime().mixer.Play(m_Audio.clip, ToString(m_Audio.audioType), m_Loop, m_Volume);
}

Task<AudioHandle> AudioObjectFactory::Create(AudioEntity audio, bool loop)
{
    AudioObject* const object = co_await m_TemplateLoader.Create<AudioObject>("AudioObject", SceneAnchorIndex::Empty);
    object->Construct(std::move(audio), loop);
    co_return *object;
}
}
