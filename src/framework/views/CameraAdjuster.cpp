/*
 * Zooms its node at each update so that the whole design fits the current canvas.
 */
#include "framework/views/CameraAdjuster.h"

#include "engine/Runtime.h"

namespace Pendral
{
float CameraAdjuster::OrthographicSize(Engine::Vec2 screen) const
{
    const bool isNarrower = screen.x / screen.y < m_Width / m_Height;
    // With the default settings, a 1080 by 2400 screen is narrower than the design and gives 2400
    // * 1080 / 1080 / 100 / 2 = 12. A wider one is bound by the height and gives 1920 / 100 / 2 =
    // 9.6.
    return (isNarrower ? screen.y * m_Width / screen.x : m_Height) / m_PexelPerUnit / 2;
}

void CameraAdjuster::Update()
{
    const Engine::Vec2 screen = GetRuntime().stage.Canvas().Size();
    const float zoom = screen.y / (2 * OrthographicSize(screen) * Engine::pixelsPerUnit);
    GetNode().scale = {zoom, zoom};
}
}
