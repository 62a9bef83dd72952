#pragma once

#include "framework/audio/AudioObject.h"

namespace Pendral
{
class IAudioChannel
{
public:
    virtual ~IAudioChannel() = default;
    // The oldest of that name.
    virtual void Stop(std::string_view audioName) = 0;
    virtual void StopAll() = 0;
};

class IAudioSE : public virtual IAudioChannel
{
public:
    virtual Task<> Play(AudioEntity source, bool loop) = 0;
    virtual void StopAllNoLoop() = 0;
};

class IAudioVoice : public virtual IAudioChannel
{
public:
    virtual Task<> Play(AudioEntity source) = 0;
};

// The sounds of one kind that a scene has started, oldest first. A sound is listed from the moment it is asked
// for, so that a stop catches one that has not begun yet. Those that loop end with the channel.
class AudioChannel : public virtual IAudioChannel, public Owner
{
public:
    explicit AudioChannel(IAudioObjectFactory& factory) : m_Factory(factory) {}
    ~AudioChannel() override;

    void Stop(std::string_view audioName) override;
    void StopAll() override;

protected:
    struct Entry
    {
        int serial;
        std::string name;
        bool loop;
        // None while it is being made.
        std::optional<AudioHandle> object;

        bool HasEnded() const { return object && !*object; }
    };

    Task<> Start(AudioEntity source, bool loop);
    void StopEach(const std::function<bool(const Entry&)>& matches);
    int Count(std::optional<std::string_view> audioName) const;

private:
    IAudioObjectFactory& m_Factory;
    std::vector<Entry> m_PlayList;
    int m_NextSerial = 0;
};

class AudioSE : public AudioChannel, public IAudioSE
{
public:
    using AudioChannel::AudioChannel;

    Task<> Play(AudioEntity source, bool loop) override { return Start(std::move(source), loop); }
    void StopAllNoLoop() override;
    int GetSECount(std::string_view seName) const { return Count(seName); }
    int GetTotalSECount() const { return Count(std::nullopt); }
};

class AudioVoice : public AudioChannel, public IAudioVoice
{
public:
    using AudioChannel::AudioChannel;

    Task<> Play(AudioEntity source) override { return Start(std::move(source), false); }
    int GetVoiceCount(std::string_view seName) const { return Count(seName); }
    int GetTotalVoiceCount() const { return Count(std::nullopt); }
};
}
