#pragma once

#include "framework/views/AnimationUtility.h"

namespace Pendral
{
class IView
{
public:
    virtual ~IView() = default;
    virtual Task<> Open() = 0;
    virtual Task<> Close() = 0;
};

// A screen or a panel: it only displays and raises events. It is hidden until it is opened, and opens and closes
// with the states "MoveIn" and "MoveOut".
class ViewBase : public Engine::Component, public IView
{
public:
    explicit ViewBase(Engine::Node& node);

    Task<> Open() override;
    Task<> Close() override;

protected:
    Task<> PlayAnimation(std::string animationName);
    // Leaves "<what> : <name>" for a crash report, and the name under the key.
    void Record(std::string_view what, std::string_view crashKey) const;

    // Those that take part in opening and closing: the root's, and any that a view adds.
    AnimationUtility::AnimatorList m_AnimatorList;
};
}
