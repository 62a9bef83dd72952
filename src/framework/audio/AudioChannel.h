#pragma once

#include "framework/audio/AudioObject.h"

namespace Pendral
{
// The sounds of one kind that a scene has started, oldest first. A sound is listed from the moment it is asked
// for, so that a stop catches one that has not begun yet. Those that loop end with the channel.
class AudioChannel : public Owner
{
public:
    explicit AudioChannel(IAudioObjectFactory& factory) : m_Factory(factory) {}
    ~AudioChannel();

    // The oldest of that name.
    void Stop(std::string_view audioName);
    void StopAll();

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

class AudioSE : public AudioChannel
{
public:
    using AudioChannel::AudioChannel;

    Task<> Play(AudioEntity source, bool loop) { return Start(std::move(source), loop); }
    void StopAllNoLoop();
    int GetSECount(std::string_view seName) const { return Count(seName); }
    int GetTotalSECount() const { return Count(std::nullopt); }
};

class AudioVoice : public AudioChannel
{
public:
    using AudioChannel::AudioChannel;

    Task<> Play(AudioEntity source) { return Start(std::move(source), false); }
    int GetVoiceCount(std::string_view seName) const { return Count(seName); }
    int GetTotalVoiceCount() const { return Count(std::nullopt); }
};
}
