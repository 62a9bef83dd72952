#pragma once

#include "engine/scene/Component.h"
#include "framework/audio/AudioEntity.h"

namespace Pendral
{
// The three nodes that all sounds hang under, for the life of the process. Hiding one silences its kind.
class AudioRootObject : public Engine::Component
{
public:
    using Component::Component;

    Engine::Node& bgmRoot() const { return m_BgmRoot; }
    Engine::Node& seRoot() const { return m_SeRoot; }
    Engine::Node& voiceRoot() const { return m_VoiceRoot; }
    Engine::Node& GetSoundRoot(AudioEntity::AudioType audioType) const;

private:
    Engine::Node& m_BgmRoot = Part("BGMRoot");
    Engine::Node& m_SeRoot = Part("SERoot");
    Engine::Node& m_VoiceRoot = Part("VoiceRoot");
};
}
