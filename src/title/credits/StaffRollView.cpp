/*
 * Starts the roll alongside the opening, and stops it once the view has closed.
 */
#include "title/credits/StaffRollView.h"

namespace Kettlemoor
{
Task<> StaffRollView::Open()
{
    m_Scroll.Roll(m_ScrollSpeed).Forget(m_Rolling);
    co_await ViewBase::Open();
}

Task<> StaffRollView::Close()
{
    co_await ViewBase::Close();
    m_Rolling.StopActivities();
}
}
