/*
 * Imitates sounds by counting frames and keeping one shared alive flag for each. A sound without a
 * loop destroys itself when its frames are over, FadeOut destroys it after the fade, and a running
 * fade stops early once the flag is false. The factory makes the sounds and owns them, so they
 * live as long as it does.
 */
#pragma once

#include "engine/core/Log.h"
#include "framework/audio/AudioObject.h"

#include <list>

namespace Pendral
{
// A sound that is not heard. Unless it loops, it lasts thirty frames.
class MockAudioObject : public IAudioObject, public Owner
{
public:
    MockAudioObject(const AudioEntity& audio, bool loop) : m_AudioName(audio.name)
    {
        // Forget starts the countdown without anyone awaiting it. A looping sound has none and
        // lasts until something destroys it.
        if (!loop)
            PlayOnce().Forget();
    }

    // Holders of Liveness share the flag, so they can still read false after the object is gone.
    ~MockAudioObject() override { *m_IsAlive = false; }

    std::shared_ptr<const bool> Liveness() const override { return m_IsAlive; }
    const std::string& audioName() const override { return m_AudioName; }
    bool loop() const override { return false; }
    Task<> FadeIn(int millisecond) override { return Fade(millisecond, "フェードイン"); }

    Task<> FadeOut(int millisecond) override
    {
        co_await Fade(millisecond, "フェードアウト");
        Destroy();
    }

    void Destroy() override
    {
        // The exchange makes a second Destroy do nothing, so the message is logged once even if a
        // fade-out and the countdown both end here.
        if (std::exchange(*m_IsAlive, false))
            Engine::Log::Debug("{} Destroy", m_AudioName);
    }

private:
    Task<> PlayOnce()
    {
        co_await Engine::Frames(30);
        Destroy();
    }

    Task<> Fade(int millisecond, std::string kind)
    {
        // Milliseconds become seconds: 500 gives 0.5, about 30 frames at a sixtieth of a second
        // each. Zero or less skips the wait.
        for (float left = static_cast<float>(millisecond) / 1000; left > 0 && *m_IsAlive; left -= Engine::DeltaTime())
            co_await NextFrame();
        if (!*m_IsAlive)
            Engine::Log::Debug("{}の{}がキャンセルされました {}", m_AudioName, kind, Engine::Cancelled().what());
    }

    std::string m_AudioName;
    std::shared_ptr<bool> m_IsAlive = std::make_shared<bool>(true);
};

// Takes a frame over each object, and keeps them all.
class MockAudioObjectFactory : public IAudioObjectFactory, public Owner
{
public:
    Task<AudioHandle> Create(AudioEntity audio, bool loop) override
    {
        co_await NextFrame();
        // A std::list leaves its elements in place as it grows, so earlier sounds keep their
        // addresses. Destroyed sounds stay in the list too.
        co_return m_Objects.emplace_back(audio, loop);
    }

private:
    std::list<MockAudioObject> m_Objects;
};

using MockBGMObjectFactory = MockAudioObjectFactory;
}
