#include "engine/core/Owner.h"

#include <utility>

namespace Engine
{
void Owner::Own(std::shared_ptr<Activity> activity)
{
    // Sweeping only when the list would grow keeps it bounded at a constant cost per activity.
    if (m_Activities.size() == m_Activities.capacity())
        std::erase_if(m_Activities, [](const auto& owned) { return owned->IsOver(); });
    m_Activities.push_back(std::move(activity));
}

void Owner::Disown(const Activity& activity)
{
    std::erase_if(m_Activities, [&](const auto& owned) { return owned.get() == &activity; });
}

void Owner::StopActivities()
{
    for (const auto& activity : std::exchange(m_Activities, {}))
        activity->Stop();
}
}
