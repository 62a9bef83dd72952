#pragma once

#include "framework/audio/AudioObject.h"

namespace Pendral
{
class ILogger;

// The music: one looping piece at a time, going on across scene loads. The latest request always wins.
class AudioBGM : public Owner
{
public:
    AudioBGM(ILogger& logger, IBGMObjectFactory& factory) : m_Logger(logger), m_Factory(factory) {}

    // Fades the current piece out first. Requests during that fade only replace the piece that is to follow.
    Task<> Play(AudioEntity source, int beforeBGMFadeOutMillisecond);
    // Leaves a cross-faded piece playing.
    Task<> FadeOut(int millisecond);
    Task<> CrossFade(AudioEntity source, int millisecond);
    void ForceStop();
    void Reset();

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
