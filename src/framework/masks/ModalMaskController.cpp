/*
 * Moves a backdrop in and out by animation and shades the counted views that lie under the last
 * one. CheckClose does nothing while a counted view is still alive, so a view has to be uncounted
 * before the backdrop can leave.
 */
#include "framework/masks/ModalMaskController.h"

#include <algorithm>

namespace Pendral
{
namespace
{
constexpr Engine::Color s_Covered{0.55f, 0.48f, 0.46f};
constexpr float s_DimmingPerSecond = 3;
}

int ModalMaskController::modalCounter() const
{
    return static_cast<int>(std::ranges::count_if(m_CountedViews, [](const auto& view) { return view.Get(); }));
}

void ModalMaskController::Count(Engine::Node& view)
{
    // A view counted again moves to the end of the list, and so becomes the undimmed one.
    Uncount(view);
    m_CountedViews.emplace_back(view);
    view.shade = {};
}

void ModalMaskController::Uncount(const Engine::Node& view)
{
    std::erase_if(m_CountedViews, [&view](const auto& counted) { return !counted || counted.Get() == &view; });
}

Task<> ModalMaskController::Open()
{
    // The flag is set before the animation, so a second call meanwhile returns at once instead of
    // playing it again.
    if (std::exchange(m_IsOpen, true))
        co_return;
    m_Mask.SetActive(true);
    co_await PlayAnimation("MoveIn");
}

Task<> ModalMaskController::CheckClose()
{
    if (!m_IsOpen || modalCounter() > 0)
        co_return;
    co_await PlayAnimation("MoveOut");
    m_IsOpen = false;
    m_Mask.SetActive(false);
    // A dialog that opened meanwhile found the backdrop still in, and did not ask for it.
    if (modalCounter() > 0)
        co_await Open();
}

void ModalMaskController::Animate()
{
    // Goes one step at most and never past the target: with a step of 0.3, 1 goes to 0.7 and then
    // to 0.55, not 0.4.
    const auto approach = [step = s_DimmingPerSecond * Engine::DeltaTime()](float from, float to) {
        return std::clamp(to, from - step, from + step);
    };
    for (const auto& view : m_CountedViews)
    {
        if (!view)
            continue;
        const Engine::Color from = view->shade;
        const Engine::Color to = &view == &m_CountedViews.back() ? Engine::Color() : s_Covered;
        view->shade = {approach(from.r, to.r), approach(from.g, to.g), approach(from.b, to.b)};
    }
}

Task<> ModalMaskController::PlayAnimation(std::string animationName)
{
    co_await AnimationUtility::AnimationListAsync(m_AnimatorList, std::move(animationName));
}
}
