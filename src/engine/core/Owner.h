#pragma once

#include <memory>
#include <vector>

namespace Engine
{
// Something that goes on by itself until it is stopped: a task or a subscription.
class Activity
{
public:
    virtual ~Activity() = default;
    virtual bool IsOver() const = 0;
    virtual void Stop() = 0;
};

// Whoever tasks and subscriptions belong to; they end when it does. Services and components derive from it, and
// their member coroutines are then theirs without more ado. As a member, it is a group that can be stopped on its own.
class Owner
{
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { StopActivities(); }

    void Own(std::shared_ptr<Activity> activity);
    void Disown(const Activity& activity);
    // Ends all that it owns now. It can own more afterwards.
    void StopActivities();

private:
    std::vector<std::shared_ptr<Activity>> m_Activities;
};
}
