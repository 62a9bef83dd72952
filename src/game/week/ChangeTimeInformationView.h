#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/data/Enums.h"

namespace Kettlemoor
{
// The header's weekday strip: a pager with a panel for each day, Sunday first.
class ChangeTimeInformationView : public Component
{
public:
    explicit ChangeTimeInformationView(Node& node);

    void Init(TimeZone currentTime, TimeZone nextTime) { PlayAsync(currentTime, nextTime).Forget(); }
    // Slides to the one day, and a second later to the other, if there is one.
    Task<> PlayAsync(TimeZone currentTime, TimeZone nextTime);

private:
    void ScrollTo(TimeZone day);

    Pager& m_Pager;
    // A newer day's slide overrules what is left of an older one's.
    int m_PlayCount = 0;
};
}
