/*
 * Picks the node that a sound hangs under from its kind, and throws for Empty, which has none.
 */
#include "framework/audio/AudioRootObject.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Pendral
{
Engine::Node& AudioRootObject::GetSoundRoot(AudioEntity::AudioType audioType) const
{
    switch (audioType)
    {
    case AudioEntity::AudioType::BGM:
        return m_BgmRoot;
    case AudioEntity::AudioType::SE:
        return m_SeRoot;
    case AudioEntity::AudioType::Voice:
        return m_VoiceRoot;
    // Named instead of covered by a default, so compilers can warn about a kind without a case.
    case AudioEntity::AudioType::Empty:
        break;
    }
    throw std::invalid_argument(fmt::format("{} は 不明なオーディオタイプです", ToString(audioType)));
}
}
