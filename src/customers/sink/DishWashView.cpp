/*
 * Draws the sink, its pile, the two people who may wash, and the speech bubbles. A tap on the sink
 * is only published; callers decide whether a wash begins and then call Wash or CookWash, later
 * matched by EndWash or EndCookWash. Update varies the idle poses and repeats a prompt while the
 * sink is full. Both bubbles share one text animator and one speech task, so only one speaks at a
 * time.
 */
#include "customers/sink/DishWashView.h"

#include "engine/core/Log.h"
#include "foundation/text/Format.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
// Seconds from one idle pose to the next.
constexpr float s_WaitTimeMax = 10;
constexpr float s_TypingSeconds = 5;
}

DishWashView::DishWashView(Node& node, Animator& cookStaffAnimator)
    : Component(node), m_CookStaffAnimator(cookStaffAnimator), m_WaitTime(s_WaitTimeMax)
{
    Part<ButtonBase>("Sink").onClick().Subscribe(*this, [this] {
        Engine::Log::Debug("DishWashView OnWash");
        m_OnWash.Publish();
    });
}

void DishWashView::AddDish(int dishCount, int maxDishCount)
{
    m_IsMaxDish = dishCount == maxDishCount;
    m_Wash.SetActive(true);
    m_Wash.Play(m_IsMaxDish ? "Full" : "Add");
    m_WashCountText.SetText(Format("{0}/{1}", dishCount, maxDishCount));
    m_WashCountText.color = Setting().Colour(m_IsMaxDish ? "m_WashCountMaxColor" : "m_WashCountDefaultColor");
    // The pictures start at 1, so a count of 0 still uses the first.
    m_DishImage.SetSprite(Format("Dishes/Sink{0}", std::max(dishCount, 1)));
    m_DishImage.color = Setting().Colour(m_IsMaxDish ? "m_DishMaxColor" : "m_DishDefaultColor");
}

void DishWashView::ViewMaxDishWarning()
{
    // Further taps while the warning is up do not restart it.
    if (!m_DisableAddDishText.IsActive())
        Say(m_DisableAddDishText, "STR_GRANDMA_TWEET_002", "AlertText");
}

void DishWashView::ChangeWashStaff(bool deliveryState, bool cookState)
{
    m_WashStaff.SetActive(!deliveryState);
    // When the washer-up returns, the cook is released and the suds are cleared.
    if (!deliveryState)
        EndCookWash(cookState);
}

void DishWashView::Wash()
{
    ClearPile();
    m_WashStaffAnimator.Play("Wash");
    m_Suds.SetActive(true);
}

void DishWashView::CookWash(bool cookState)
{
    ClearPile();
    // A busy cook cannot wash, so the view goes straight to its finished state.
    if (cookState)
        return EndCookWash(true);
    m_CookStaffAnimator.Play("Wash");
    m_Suds.SetActive(true);
}

void DishWashView::EndCookWash(bool cookState)
{
    // If the cook is busy, his present animation is left alone.
    if (!cookState)
        m_CookStaffAnimator.Play("Idle");
    EndWash();
}

void DishWashView::EndWash()
{
    m_WashStaffAnimator.Play("Idle");
    m_Suds.SetActive(false);
    m_WaitTime = s_WaitTimeMax;
}

void DishWashView::FeverWash()
{
    ClearPile();
    EndWash();
    // Nothing else would tell him that the dishes have gone.
    if (m_CookStaffAnimator.StateName() == "Wash")
        m_CookStaffAnimator.Play("Idle");
}

void DishWashView::Update()
{
    VaryIdle();
    // Waits for any current speech, so the prompt does not cut off the warning.
    if (m_IsMaxDish && !IsSpeaking())
        Say(m_WashPromptText, "STR_GRANDMA_TWEET_001", "LoopText");
}

void DishWashView::VaryIdle()
{
    m_WaitTime -= DeltaTime();
    if (m_WaitTime > 0)
        return;
    m_WaitTime = s_WaitTimeMax;
    // Idle gives way to Idle2 after ten seconds, and that to Idle3 after ten more; a wash in
    // progress matches neither and is not disturbed.
    if (m_WashStaffAnimator.StateName() == "Idle")
        m_WashStaffAnimator.Play("Idle2");
    else if (m_WashStaffAnimator.StateName() == "Idle2")
        m_WashStaffAnimator.Play("Idle3");
}

void DishWashView::ClearPile()
{
    // The bubbles go with the pile, since both speak of a full sink.
    Hush();
    m_IsMaxDish = false;
    m_Wash.SetActive(false);
}

void DishWashView::Say(Node& bubble, std::string_view key, std::string_view animationName)
{
    // Stops the earlier speech first; left running, it would go on to hide its bubble and drive
    // the same animator.
    Hush();
    bubble.SetActive(true);
    bubble.Get("Text").As<Label>().SetText(m_LocalizeController.GetEntry("UI", key));
    m_DishTextAnimator.Play(animationName);
    TypeOut(bubble).Forget(m_Speech);
}

Task<> DishWashView::TypeOut(Handle<Node> bubble)
{
    Label& label = bubble->Get("Text").As<Label>();
    for (float time = 0; time < s_TypingSeconds; time += DeltaTime())
    {
        // A text of 20 letters shows 10 after 2.5 of the 5 seconds.
        label.SetVisibleLength(static_cast<int>(time / s_TypingSeconds * static_cast<float>(label.Length())));
        co_await NextFrame();
    }
    // The loop stops before the full length is reached, so the rest is shown here.
    label.SetVisibleLength(label.Length());
    co_await WaitUntil([this] { return m_DishTextAnimator.HasEnded(); });
    bubble->SetActive(false);
}

void DishWashView::Hush()
{
    // Stopping the task skips its last step, so both bubbles are hidden by hand.
    m_Speech.StopActivities();
    m_DisableAddDishText.SetActive(false);
    m_WashPromptText.SetActive(false);
}
}
