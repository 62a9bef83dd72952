#pragma once

#include "engine/scene/Component.h"

namespace Pendral
{
// Scales the world below it so that the design just fits the screen, whatever the screen's shape.
class CameraAdjuster : public Engine::Component
{
public:
    using Component::Component;

    // Half the height that the camera shows, in world units.
    float OrthographicSize(Engine::Vec2 screen) const;
    void Update() override;

private:
    float m_Width = Setting().Number("m_Width", 1080);
    float m_Height = Setting().Number("m_Height", 1920);
    float m_PexelPerUnit = Setting().Number("m_PexelPerUnit", 100);
};
}
