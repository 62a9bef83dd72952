#pragma once

#include "framework/audio/AudioObject.h"

namespace Pendral
{
class ILogger;

class IAudioBGM
{
public:
    virtual ~IAudioBGM() = default;

    virtual void Reset() = 0;
    // Fades the current piece out first. Requests during that fade only replace the piece that is to follow.
    virtual Task<> Play(AudioEntity source, int beforeBGMFadeOutMillisecond) = 0;
    // Leaves a cross-faded piece playing.
    virtual Task<> FadeOut(int millisecond) = 0;
    virtual Task<> CrossFade(AudioEntity source, int millisecond) = 0;
    virtual void ForceStop() = 0;
};

// The music: one looping piece at a time, going on across scene loads. The latest request always wins.
class AudioBGM : public IAudioBGM, public Owner
{
public:
    AudioBGM(ILogger& logger, IBGMObjectFactory& factory) : m_Logger(logger), m_Factory(factory) {}

    void Reset() override;
    Task<> Play(AudioEntity source, int beforeBGMFadeOutMillisecond) override;
    Task<> FadeOut(int millisecond) override;
    Task<> CrossFade(AudioEntity source, int millisecond) override;
    void ForceStop() override;

    // Empty when there is none.
    std::string playingBGM() const;

private:
    // Outdates whatever was asked for earlier and has not begun to sound.
    int BeginRequest();
    Task<> FadeOutCurrent(int millisecond);
    // None if a later request came while it was being made.
    Task<AudioHandle> Make(AudioEntity source);

    ILogger& m_Logger;
    IBGMObjectFactory& m_Factory;
    AudioHandle m_PlayingAudioObject;
    AudioHandle m_FadingAudioObject;
    AudioHandle m_CrossFadePlayingAudioObject;
    AudioHandle m_CrossFadeOutAudioObject;
    std::optional<AudioEntity> m_NextSource;
    int m_Request = 0;
    bool m_IsChanging = false;
};
}
