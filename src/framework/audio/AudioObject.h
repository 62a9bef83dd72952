#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"
#include "framework/audio/AudioEntity.h"

namespace Pendral
{
class ITemplateLoader;

class IAudioObject
{
public:
    virtual ~IAudioObject() = default;
    virtual std::shared_ptr<const bool> Liveness() const = 0;

    virtual const std::string& audioName() const = 0;
    virtual bool loop() const = 0;
    // A fade goes on whether or not anyone waits for it, and completes early if the object is destroyed.
    virtual Task<> FadeIn(int millisecond) = 0;
    // Destroys the object at its end.
    virtual Task<> FadeOut(int millisecond) = 0;
    virtual void Destroy() = 0;
};

using AudioHandle = Engine::Handle<IAudioObject>;

// One sound playing. It destroys itself when its clip has ended or its kind is switched off.
class AudioObject : public Engine::Component, public IAudioObject
{
public:
    using Component::Component;

    // If its kind is switched off, it is destroyed unheard.
    void Construct(AudioEntity audio, bool loop);
    // The sound begins in the same frame, once a fade has had the chance to set its volume.
    void Play(std::shared_ptr<Engine::SoundClip> clip, bool loop);

    std::shared_ptr<const bool> Liveness() const override { return Component::Liveness(); }
    const std::string& audioName() const override { return m_Audio.name; }
    bool loop() const override { return m_Loop; }
    Task<> FadeIn(int millisecond) override { return BeginFade({0, 1, millisecond / 1000.f}); }
    Task<> FadeOut(int millisecond) override { return BeginFade({m_Volume, 0, millisecond / 1000.f}); }
    void Destroy() override { GetNode().Destroy(); }
    float volume() const { return m_Volume; }

    void Start() override { BeginIfDue(); }
    void Update() override;
    void OnDisable() override;

private:
    struct Fade
    {
        float from;
        float to;
        float seconds;
        float elapsed = 0;
    };

    static Task<> UntilFaded(Engine::Handle<AudioObject> object);
    Task<> BeginFade(Fade fade);
    void ApplyFade();
    void BeginIfDue();

    AudioEntity m_Audio;
    bool m_Loop = false;
    bool m_IsDue = false;
    float m_Volume = Setting().Number("m_Volume", 1);
    std::unique_ptr<Engine::Playback> m_Playback;
    std::optional<Fade> m_Fade;
};

class IAudioObjectFactory
{
public:
    virtual ~IAudioObjectFactory() = default;
    virtual Task<AudioHandle> Create(AudioEntity audio, bool loop) = 0;
};

// Makes sound objects from the template "AudioObject".
class AudioObjectFactory : public IAudioObjectFactory
{
public:
    explicit AudioObjectFactory(ITemplateLoader& loader) : m_TemplateLoader(loader) {}

    Task<AudioHandle> Create(AudioEntity audio, bool loop) override;

private:
    ITemplateLoader& m_TemplateLoader;
};

// Music objects are made in just the same way.
using IBGMObjectFactory = IAudioObjectFactory;
using BGMObjectFactory = AudioObjectFactory;
}
