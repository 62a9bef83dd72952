/*
 * Eases the hole's size and centre towards an area by exponential decay, at a pace that does not
 * depend on the frame rate.
 */
#include "story/tutorial/Spotlight.h"

#include <algorithm>
#include <cmath>

namespace Kettlemoor
{
namespace
{
// The rate of exponential decay, per second.
constexpr float s_Eagerness = 12;

Vec2 Approach(Vec2 from, Vec2 goal)
{
    // At 60 frames a second, exp(-0.2) leaves about 82% of the way each frame. Below half a unit
    // it snaps, or it would never arrive.
    const Vec2 rest = (from - goal) * std::exp(-s_Eagerness * DeltaTime());
    return rest.Length() < 0.5f ? goal : goal + rest;
}
}

void Spotlight::Follow(const Engine::Rect& area)
{
    m_Size = Approach(m_Size, area.IsEmpty() ? Vec2{} : area.Size() + Vec2{m_Margin, m_Margin} * 2);
    if (!area.IsEmpty())
        m_Center = Approach(m_Center, area.Center());

    if (GetNode().Size() != m_Size)
        GetNode().SetSize(m_Size);
    GetNode().SetScreenPosition(m_Center);
    m_Ring.SetActive(std::min(m_Size.x, m_Size.y) > m_Margin * 2);
}
}
