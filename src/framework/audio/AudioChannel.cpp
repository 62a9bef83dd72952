/*
 * Lists, stops and counts the sounds of a channel. Start enters a sound under a fresh serial
 * before waiting for its object, and a stop removes the entry, so a sound whose entry has gone is
 * destroyed on arrival. Ended entries are swept out by Start and Stop, and Count skips those that
 * remain.
 */
#include "framework/audio/AudioChannel.h"

#include <algorithm>

namespace Pendral
{
AudioChannel::~AudioChannel()
{
    // Sounds that do not loop are left to play to their end.
    StopEach([](const Entry& entry) { return entry.loop; });
}

void AudioChannel::Stop(std::string_view audioName)
{
    // Without this sweep an ended sound could pass for the oldest, and the one still playing would
    // go on.
    std::erase_if(m_PlayList, std::mem_fn(&Entry::HasEnded));
    // Names may repeat but serials do not: of two sounds with the same name and serials 3 and 7,
    // only 3 is stopped.
    if (const auto oldest = std::ranges::find(m_PlayList, audioName, &Entry::name); oldest != m_PlayList.end())
        StopEach([serial = oldest->serial](const Entry& entry) { return entry.serial == serial; });
}

void AudioChannel::StopAll()
{
    StopEach([](const Entry&) { return true; });
}

Task<> AudioChannel::Start(AudioEntity source, bool loop)
{
    std::erase_if(m_PlayList, std::mem_fn(&Entry::HasEnded));
    const int serial = m_NextSerial++;
    m_PlayList.push_back({serial, source.name, loop});

    const AudioHandle object = co_await m_Factory.Create(std::move(source), loop);
    // Looked up again by serial, because the list may have changed during the wait.
    if (const auto entry = std::ranges::find(m_PlayList, serial, &Entry::serial); entry != m_PlayList.end())
        entry->object = object;
    else if (object)
        object->Destroy();
}

void AudioChannel::StopEach(const std::function<bool(const Entry&)>& matches)
{
    for (const Entry& entry : m_PlayList)
        if (matches(entry) && entry.object && *entry.object)
            (*entry.object)->Destroy();
    // Entries still being made have nothing to destroy; removing them is what stops them.
    std::erase_if(m_PlayList, matches);
}

int AudioChannel::Count(std::optional<std::string_view> audioName) const
{
    return static_cast<int>(std::ranges::count_if(m_PlayList, [audioName](const Entry& entry) {
        return !entry.HasEnded() && (!audioName || entry.name == *audioName);
    }));
}

void AudioSE::StopAllNoLoop()
{
    StopEach([](const Entry& entry) { return !entry.loop; });
}
}
