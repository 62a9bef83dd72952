/*
 * Starts named animation states and waits for their end, for one animator or for several side by
 * side. Animators are held by handle and tested before use, because one may go away during a wait.
 */
#include "framework/views/AnimationUtility.h"

namespace Pendral::AnimationUtility
{
bool CheckEndAnimation(const AnimatorHandle& animator)
{
    return !animator || animator->HasEnded();
}

bool CheckPlayingAnimationName(const AnimatorHandle& animator, std::string_view checkName)
{
    return GetPlayingAnimationName(animator) == checkName;
}

std::string_view GetPlayingAnimationName(const AnimatorHandle& animator)
{
    return animator ? animator->StateName() : std::string_view();
}

// The state is started twice, a frame apart: a node shown in between goes back to its default state.
Task<> AnimationAsync(AnimatorHandle animator, std::string animationName, std::function<void()> callback)
{
    for (int start = 0; start < 2; ++start)
    {
        // Tested in each round, since a frame passes between the two starts. Leaving here also
        // skips the callback.
        if (!animator)
            co_return;
        animator->Play(animationName);
        co_await NextFrame();
    }
    // From here on a lost animator counts as ended, so the wait cannot hang on it and the callback
    // still runs.
    if (!CheckEndAnimation(animator))
        co_await WaitUntil([&animator] { return CheckEndAnimation(animator); });
    if (callback)
        callback();
}

Task<> AnimationListAsync(AnimatorList animatorList, std::string animationName, std::function<void()> callback)
{
    // The callback is not handed to the single animations: it runs once, after the slowest of them
    // has ended.
    std::vector<Task<>> animations;
    for (const AnimatorHandle& animator : animatorList)
        animations.push_back(AnimationAsync(animator, animationName));
    co_await WhenAll(std::move(animations));
    if (callback)
        callback();
}

AnimatorList AnimatorsOf(const Engine::Node& node)
{
    auto* const animator = node.FindComponent<Engine::Animator>();
    return animator ? AnimatorList{*animator} : AnimatorList{};
}
}
