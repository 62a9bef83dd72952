#include "title/credits/StaffRollView.h"

namespace Kettlemoor
{
Task<> StaffRollView::Open()
{
    Scroll().Forget(m_Rolling);
    co_await ViewBase::Open();
}

Task<> StaffRollView::Close()
{
    co_await ViewBase::Close();
    m_Rolling.StopActivities();
}

// The position is read afresh every frame, so the roll goes on from wherever the player drags it.
Task<> StaffRollView::Scroll()
{
    m_Scroll.SetVerticalNormalizedPosition(1);
    while (m_Scroll.VerticalNormalizedPosition() >= 0)
    {
        co_await NextFrame();
        m_Scroll.SetVerticalNormalizedPosition(m_Scroll.VerticalNormalizedPosition() - m_ScrollSpeed * DeltaTime());
    }
    m_Scroll.SetVerticalNormalizedPosition(0);
}
}
