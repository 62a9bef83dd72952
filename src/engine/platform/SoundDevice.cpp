/*
 * Plays effects and music through SDL_mixer, each sound owned by a Voice that stops it when
 * destroyed. Effects are decoded once, cached by path and played on channels. The mixer streams a
 * single piece of music, so PlayMusic puts an overlapping piece on a channel instead. Channels
 * move between a free and a held group, which is how a new voice finds one that no living voice
 * owns.
 */
#include "engine/platform/SoundDevice.h"

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/platform/Sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine
{
namespace
{
constexpr int s_Rate = 44100;
constexpr int s_Stereo = 2;
constexpr int s_BufferFrames = 1024;
constexpr int s_EveryChannel = -1;
constexpr int s_FreeGroup = 1;
constexpr int s_HeldGroup = 2;
constexpr int s_Forever = -1;

int MixVolume(float volume)
{
    // Full volume, 1, is the mixer's 128, and 0.5 is 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::shared_ptr<Mix_Chunk> Decode(const std::string& path)
{
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        throw ContentError(path, SDL_GetError());
    return {chunk, Mix_FreeChunk};
}

// It borrows the samples.
Mix_Chunk PartFrom(const Mix_Chunk& whole, float seconds)
{
    constexpr Uint32 frameBytes = s_Stereo * sizeof(Sint16);
    // Cutting to whole frames before counting bytes keeps left and right in step: 0.5 seconds is
    // 22050 frames, or 88200 bytes. A start past the end is held to the end.
    const Uint32 skipped = std::min(static_cast<Uint32>(seconds * s_Rate) * frameBytes, whole.alen);
    return {.abuf = whole.abuf + skipped, .alen = whole.alen - skipped, .volume = whole.volume};
}

// A channel stays its voice's even when the sound has run out, or stopping that voice would stop a later one.
class ChannelVoice final : public Voice
{
public:
    ChannelVoice(std::shared_ptr<Mix_Chunk> chunk, const SoundDevice::Cue& cue)
        : m_Chunk(std::move(chunk)), m_Part(PartFrom(*m_Chunk, cue.loop ? 0 : cue.seconds)), m_Channel(FreeChannel())
    {
        Mix_GroupChannel(m_Channel, s_HeldGroup);
        SetVolume(cue.volume);
        Mix_PlayChannel(m_Channel, &m_Part, cue.loop ? s_Forever : 0);
    }

    ~ChannelVoice() override
    {
        // The channel must stop before m_Part goes, as the mixer reads from it, and before another
        // voice may claim the channel.
        Mix_HaltChannel(m_Channel);
        Mix_GroupChannel(m_Channel, s_FreeGroup);
    }

    bool IsSounding() const override { return Mix_Playing(m_Channel) != 0; }
    void SetVolume(float volume) override { Mix_Volume(m_Channel, MixVolume(volume)); }

private:
    static int FreeChannel()
    {
        const int channel = Mix_GroupAvailable(s_FreeGroup);
        // When none is free, one more is added: with 8 channels the count becomes 9, and the new
        // one has index 8. It joins the free group once its voice ends.
        return channel >= 0 ? channel : Mix_AllocateChannels(Mix_AllocateChannels(s_EveryChannel) + 1) - 1;
    }

    std::shared_ptr<Mix_Chunk> m_Chunk;
    Mix_Chunk m_Part;
    int m_Channel;
};

class StreamVoice final : public Voice
{
public:
    StreamVoice(std::shared_ptr<Mix_Music> music, const SoundDevice::Cue& cue) : m_Music(std::move(music))
    {
        SetVolume(cue.volume);
        // A fade of no length, used because this call can also begin at a given position.
        Mix_FadeInMusicPos(m_Music.get(), cue.loop ? s_Forever : 0, 0, cue.seconds);
    }

    // Halts the stream while m_Music still holds it.
    ~StreamVoice() override { Mix_HaltMusic(); }

    bool IsSounding() const override { return Mix_PlayingMusic() != 0; }
    void SetVolume(float volume) override { Mix_VolumeMusic(MixVolume(volume)); }

private:
    std::shared_ptr<Mix_Music> m_Music;
};

class SdlSoundDevice final : public SoundDevice
{
public:
    SdlSoundDevice()
    {
        const Sdl::Hush hush;
        // With no changes allowed, SDL converts the finished mix once instead of every file.
        m_IsOpen =
            m_Audio.IsRunning() && Mix_OpenAudioDevice(s_Rate, AUDIO_S16SYS, s_Stereo, s_BufferFrames, nullptr, 0) == 0;
        if (m_IsOpen)
            Mix_GroupChannels(0, MIX_CHANNELS - 1, s_FreeGroup);
    }

    ~SdlSoundDevice() override
    {
        // The cached samples are freed while the mixer is still open. m_Audio is a member, so its
        // subsystem shuts down after this body.
        m_Effects.clear();
        if (m_IsOpen)
            Mix_CloseAudio();
        Mix_Quit();
    }

    bool IsOpen() const { return m_IsOpen; }

    std::unique_ptr<Voice> PlayEffect(const Cue& cue) override
    {
        // If decoding throws, the entry stays empty, and the next play tries the file again.
        std::shared_ptr<Mix_Chunk>& chunk = m_Effects[cue.path];
        if (!chunk)
            chunk = Decode(cue.path);
        return std::make_unique<ChannelVoice>(chunk, cue);
    }

    std::unique_ptr<Voice> PlayMusic(const Cue& cue) override
    {
        // The weak pointer expires when the StreamVoice is destroyed, not when its music runs out,
        // so a finished voice that is still held keeps the stream taken.
        if (!m_Streaming.expired())
            return std::make_unique<ChannelVoice>(Decode(cue.path), cue);
        const std::shared_ptr<Mix_Music> music(Mix_LoadMUS(cue.path.c_str()), Mix_FreeMusic);
        if (!music)
            throw ContentError(cue.path, SDL_GetError());
        m_Streaming = music;
        return std::make_unique<StreamVoice>(music, cue);
    }

private:
    Sdl::Subsystem m_Audio{SDL_INIT_AUDIO};
    bool m_IsOpen = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_Effects;
    std::weak_ptr<Mix_Music> m_Streaming;
};
}

std::unique_ptr<SoundDevice> SoundDevice::Open()
{
    auto device = std::make_unique<SdlSoundDevice>();
    if (device->IsOpen())
        return device;
    // The reason is logged while the failed device still exists, before its clean-up can make
    // further SDL calls.
    Log::Debug("no sound device: {}", SDL_GetError());
    return nullptr;
}
}
