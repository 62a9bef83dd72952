/*
 * Scrolls a pager to the current day's page and, after a delay, to the next day's, unless a later
 * call has begun meanwhile.
 */
#include "game/week/ChangeTimeInformationView.h"

#include "engine/ui/Pager.h"

namespace Kettlemoor
{
ChangeTimeInformationView::ChangeTimeInformationView(Node& node) : Component(node), m_Pager(node.As<Pager>()) {}

Task<> ChangeTimeInformationView::PlayAsync(TimeZone currentTime, TimeZone nextTime)
{
    if (currentTime == TimeZone::Empty)
        co_return;
    const int play = ++m_PlayCount;
    ScrollTo(currentTime);
    if (nextTime == TimeZone::Empty)
        co_return;
    co_await Delay(1);
    if (play == m_PlayCount)
        ScrollTo(nextTime);
}

void ChangeTimeInformationView::ScrollTo(TimeZone day)
{
    // Sunday is page 0 and Saturday page 6.
    m_Pager.GoTo(static_cast<int>(day) - static_cast<int>(TimeZone::Sunday));
}
}
