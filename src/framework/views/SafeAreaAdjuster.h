#pragma once

#include "engine/scene/Component.h"

namespace Pendral
{
// Pulls a screen-filling panel's chosen edges in to the safe area, once.
class SafeAreaAdjuster : public Engine::Component
{
public:
    using Component::Component;

    void Start() override;

    bool left = Setting().Flag("m_SafeLeft", true);
    bool right = Setting().Flag("m_SafeRight", true);
    bool top = Setting().Flag("m_SafeTop", true);
    bool bottom = Setting().Flag("m_SafeBottom", true);
};
}
