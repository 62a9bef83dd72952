/*
 * Converts between a value and a place along the track, for both drawing and dragging.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
void Slider::SetValue(float value)
{
    // Rounding comes before the clamp, so the result stays in range even when an end is not whole.
    value = std::clamp(m_IsWhole ? std::round(value) : value, m_Min, m_Max);
    if (value == m_Value)
        return;
    m_Value = value;
    OnLayout();
    m_OnValueChanged.Publish(value);
}

void Slider::OnLayout()
{
    const float fraction = m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0;
    if (m_Fill)
        m_Fill->fillAmount = fraction;
    // With the anchor at 0.5, a fraction of 0.75 on a width of 200 gives 50.
    if (m_Handle)
        m_Handle->position.x = (fraction - m_Handle->GetBox().anchor.x) * GetNode().LocalRect().width;
}

void Slider::OnDrag(const Pointer& pointer)
{
    const Rect track = GetNode().ScreenRect();
    SetValue(Lerp(m_Min, m_Max, (pointer.position.x - track.x) / track.width));
}
}
