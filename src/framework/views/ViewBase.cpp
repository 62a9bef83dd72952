/*
 * Shows and hides a view's node around its animations, and records each opening and closing for
 * crash reports.
 */
#include "framework/views/ViewBase.h"

#include "engine/core/Log.h"

namespace Pendral
{
ViewBase::ViewBase(Engine::Node& node) : Component(node), m_AnimatorList(AnimationUtility::AnimatorsOf(node))
{
    SetActive(false);
}

Task<> ViewBase::Open()
{
    Record("Open view", "OPEN_VIEW");
    SetActive(true);
    co_await NextFrame();
    // Repeated because the node may have been hidden during that frame, for instance by a Close()
    // that was just finishing.
    SetActive(true);
    co_await PlayAnimation("MoveIn");
}

Task<> ViewBase::Close()
{
    Record("Close view", "CLOSE_VIEW");
    co_await NextFrame();
    // A failure is held back until the view is hidden and only then thrown on. Otherwise a failed
    // animation would leave the view on the screen.
    const auto failure = co_await FailureOf(PlayAnimation("MoveOut"));
    SetActive(false);
    if (failure)
        std::rethrow_exception(failure);
}

Task<> ViewBase::PlayAnimation(std::string animationName)
{
    co_await AnimationUtility::AnimationListAsync(m_AnimatorList, std::move(animationName));
}

void ViewBase::Record(std::string_view what, std::string_view crashKey) const
{
    Engine::Log::Breadcrumb(fmt::format("{} : {}", what, GetNode().Name()));
    Engine::Log::SetCrashKey(crashKey, GetNode().Name());
}
}
