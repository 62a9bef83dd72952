#pragma once

#include "engine/animation/Animator.h"
#include "framework/Prelude.h"

// Playing a state and waiting for its end. An animator that is missing or hidden counts as ended.
// To cancel a wait, give its task an owner and stop that.
namespace Pendral::AnimationUtility
{
using AnimatorHandle = Engine::Handle<Engine::Animator>;
using AnimatorList = std::vector<AnimatorHandle>;

bool CheckEndAnimation(const AnimatorHandle& animator);
bool CheckPlayingAnimationName(const AnimatorHandle& animator, std::string_view checkName);
std::string_view GetPlayingAnimationName(const AnimatorHandle& animator);

Task<> AnimationAsync(AnimatorHandle animator, std::string animationName, std::function<void()> callback = {});
Task<> AnimationListAsync(AnimatorList animatorList, std::string animationName, std::function<void()> callback = {});

// The node's own animator, if it has one.
AnimatorList AnimatorsOf(const Engine::Node& node);
}
