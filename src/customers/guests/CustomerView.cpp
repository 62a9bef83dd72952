/*
 * Draws one guest and turns taps into events according to the state they are in. Setters go
 * through Enter, which clears the marks, and then switch on what the new state needs; Sit alone
 * sets the state directly. Orders pass into eating by a tap, through Serve, while the rest is told
 * from outside. Fever cuts across this: it changes the walking speed and holds back hints and
 * stories. Leaving walks the entry route backwards and reports only at its end.
 */
#include "customers/guests/CustomerView.h"

#include "customers/FeverSpeed.h"
#include "customers/guests/CustomerSweat.h"
#include "customers/guests/PlayArea.h"
#include "engine/core/Log.h"
#include "foundation/LoadUtility.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
namespace
{
// Sent with onEatClick for each tap on a guest who is eating.
constexpr int s_EatClickMilliseconds = 1000;
constexpr int s_NoodleMotionId = 1;
constexpr float s_SweatSeconds = 1;
constexpr float s_SweatAnimationSpeed = 2;

void ShowFood(Image& image, int foodId, float scale)
{
    image.GetNode().scale = {scale, scale};
    LoadUtility::LoadFoodIcon(image, foodId);
}

bool IsUneatenNoodles(const FoodEatTimer& dish)
{
    // Picks the eating animation in UpdateEatTimer, where one such dish is enough.
    return !dish.ate() && dish.m_FoodData.m_MotionId == s_NoodleMotionId;
}
}

CustomerView::CustomerView(Node& node, PlayArea& playArea, ISeatObjectManager& seatObjects)
    : Component(node), m_SeatObjectManager(seatObjects)
{
    node.SetParent(playArea.customer());
    m_Figure.SetMoveSpeed(m_Parameter.m_CustomerMoveSpeed);
    node.As<ButtonBase>().onClick().Subscribe(*this, [this](const Engine::Pointer& pointer) { OnClick(pointer); });
    m_HintParent.onClick().Subscribe(*this, [this] { OnHintClick(); });
}

void CustomerView::SetNeedFood(const StoryNeedFoodData& needFoodData)
{
    // Only the picture is prepared here; ViewHint decides whether the bubble shows.
    m_NeedFoodData = needFoodData;
    if (NeedsFood())
        ShowFood(m_HintFood, needFoodData.m_FoodId, needFoodData.m_BubbleScale);
}

void CustomerView::SetOpenHint(bool srcOpenHint)
{
    m_OpenHint = srcOpenHint;
    // Closing hides the bubble at once, but opening waits for the next ViewHint.
    if (!m_OpenHint)
        m_HintParent.SetActive(false);
}

void CustomerView::OnFever(FeverState feverState)
{
    // Set before OnFeverStory, which reads it.
    m_IsFever = feverState != FeverState::Empty;
    m_Figure.SetMoveSpeed(FeverSpeed(feverState, m_Parameter.m_CustomerMoveSpeed, m_Parameter.m_CustomerFeverMoveSpeed,
                                     m_Parameter.m_CustomerSuperFeverMoveSpeed));
    OnFeverStory();
    // The bubble does not come back by itself when the fever ends; the next ViewHint brings it. A
    // story mark does return, through OnFeverStory.
    if (m_IsFever)
        m_HintParent.SetActive(false);
}

Task<> CustomerView::MoveSeatAsync(SeatIndexData seatData)
{
    Enter(State::Empty);
    // Has to follow Enter, which hides the bubble.
    ViewHint("HintIn");
    co_await m_Figure.MoveWayPoint(m_SeatObjectManager.GetWayPointDataList(seatData));
    // Raised only once the whole route is walked; the presenter answers it by calling Sit.
    m_OnEntryEnd.Publish();
}

void CustomerView::Sit(SeatIndexData seat)
{
    Node* const sitPoint = m_SeatObjectManager.GetSitPoint(seat);
    // Checked before anything changes, so a failed call leaves the guest as they were.
    if (!sitPoint)
        throw std::out_of_range(fmt::format("the shop has no seat {}", seat.m_Id));
    m_State = State::Sit;
    // Remembered so that StandUp can take the jacket from the right seat.
    m_Seat = seat;
    m_Figure.SitAt(*sitPoint, m_SeatObjectManager.GetSitPointSortOrder(seat));
    m_Bounce.Play("Bounce");
    // Only a seated guest takes taps; StandUp switches this off again.
    m_TapArea.SetActive(true);
    PlaceBubbles(*m_SeatObjectManager.GetBubblePoint(seat));
    if (m_HaveJacket)
        m_SeatObjectManager.SetJacket(true, seat);
    ViewHint("HintLoop");
}

void CustomerView::SetOrder(const FoodMasterData& foodData)
{
    Enter(State::Order);
    ShowOrder(foodData);
}

void CustomerView::SetAddOrder(const FoodMasterData& foodData)
{
    // Read before Enter, which hides the bar: a guest who orders more in the middle of a meal
    // keeps it.
    const bool isEating = m_EatBar.IsActive();
    Enter(State::AddOrder);
    m_EatBar.SetActive(isEating);
    ShowOrder(foodData);
}

void CustomerView::AddFood(const std::vector<FoodEatTimer>& orderFoodList, SeatIndexData seatData, bool isFavorite)
{
    // The whole list is passed each time; dishes already on the table are left alone.
    m_Meal.Serve(orderFoodList, seatData);
    m_EatBar.Set(orderFoodList);
    if (isFavorite)
        m_FavoriteParticle.Play();
}

void CustomerView::UpdateEatTimer(const std::vector<FoodEatTimer>& eatTimerList)
{
    // An empty list counts as all eaten, so the guest goes back to sitting. With one dish eaten
    // and noodles left it is true and "Eat" plays; once both are eaten the bar goes and "Sit"
    // plays.
    const bool isEating = !std::ranges::all_of(eatTimerList, &FoodEatTimer::ate);
    m_Meal.HideEaten(eatTimerList);
    m_EatBar.Set(eatTimerList);
    m_EatBar.SetActive(isEating);
    if (isEating)
        m_Figure.PlayAnimation(std::ranges::any_of(eatTimerList, IsUneatenNoodles) ? "Eat" : "Eat2");
    else
        m_Figure.PlayAnimation("Sit", 1);
}

void CustomerView::SetPaymentWait()
{
    m_Figure.PlayAnimation("Sit", 1);
    Enter(State::Payment);
    m_Payment.SetActive(true);
    // Clears away drops left from taps during the meal.
    m_SweatParent.DestroyChildren();
}

void CustomerView::SetStoryWait(bool isRequestRamen)
{
    // Set before OnFeverStory, which chooses between the two marks by it.
    m_IsRequesRamen = isRequestRamen;
    m_NeedFoodData = {};
    Enter(State::Story);
    OnFeverStory();
}

void CustomerView::Leave(SeatIndexData seatData)
{
    // Gives up the seat and its jacket first, then shows the walk; the route still comes from the
    // seat passed in.
    StandUp();
    Enter(State::Leave);
    ViewHint("HintLoop");
    WalkOut(seatData).Forget();
}

// It is called from a destructor, so nothing may escape.
void CustomerView::Dispose()
try
{
    // Running activities stop first, so that none goes on with nodes about to vanish. The meal is
    // cleared separately because its dishes hang under the seat's nodes and would outlast the
    // guest's own.
    StopActivities();
    StandUp();
    m_Meal.Clear();
    GetNode().Destroy();
}
catch (const std::exception& error)
{
    Engine::Log::Error(fmt::format("CustomerView Dispose : {}", error.what()));
}

// A guest with nothing to order grows impatient, unless they have a dish to daydream about.
void CustomerView::Update()
{
    // Eaten dishes are hidden but stay in the meal, so after the first serving the guest no longer
    // counts as waiting.
    if (m_State != State::Sit || (NeedsFood() && m_OpenHint) || !m_Meal.IsEmpty())
        return;
    // Adds up only in frames that pass the check above; time spent in other states does not count.
    m_SitWaitTime += DeltaTime();
    if (m_SitWaitTime > m_Parameter.m_CustomerOrderSecondMax)
        m_Bad.SetActive(true);
}

void CustomerView::OnClick(const Engine::Pointer& pointer)
{
    Engine::Log::Debug("{0}がクリックされました", GetNode().Name());
    // Every tap gets the bounce, even in states where nothing else follows.
    m_Bounce.Play("Bounce");
    switch (m_State)
    {
    case State::Empty:
    case State::Sit:
    case State::Leave:
        return;
    case State::Order:
        return Serve(m_OnOrderClick);
    case State::AddOrder:
        return Serve(m_OnAddOrderClick);
    case State::Eat:
        m_OnEatClick.Publish(s_EatClickMilliseconds);
        return Sweat().Forget();
    case State::Payment:
        return m_OnPayment.Publish(pointer.position);
    case State::Story:
        // A tap during fever is ignored, as the marks are hidden then too.
        if (!m_IsFever)
            (m_IsRequesRamen ? m_OnRequestRamen : m_OnStory).Publish();
        return;
    }
}

void CustomerView::OnHintClick()
{
    if (NeedsFood() && !m_IsFever)
        m_OnHintClick.Publish(m_NeedFoodData);
}

void CustomerView::Serve(Subject<>& served)
{
    // The state changes before the event goes out, so a second tap cannot serve the same order
    // again, and whatever a listener sets on the view is not overwritten afterwards.
    Enter(State::Eat);
    m_EatBar.SetActive(true);
    ViewHint("HintLoop");
    served.Publish();
}

Task<> CustomerView::Sweat()
{
    m_AudioPlayer.Sound(SoundNameKeys::seSweet);
    // Further taps during a burst give the sound but no new drops.
    if (m_DoSweatEffect)
        co_return;
    m_DoSweatEffect = true;
    m_Figure.SetAnimationSpeed(s_SweatAnimationSpeed);
    // One step behind the figure: at sorting order 12 the drops get 11.
    m_SweatBase.Copy<CustomerSweat>(m_SweatParent).Set(m_Figure.sortingOrder() - 1);

    co_await Delay(s_SweatSeconds);
    if (m_State != State::Eat)
        co_return;
    m_Figure.SetAnimationSpeed(1);
    m_DoSweatEffect = false;
}

Task<> CustomerView::WalkOut(SeatIndexData seat)
{
    std::vector<WayPointData> route = m_SeatObjectManager.GetWayPointDataList(seat);
    // The route is stored from the door to the seat, so points 1, 2, 3 are walked as 3, 2, 1.
    std::ranges::reverse(route);
    co_await m_Figure.MoveWayPoint(std::move(route));
    m_OnLeave.Publish();
}

// On their feet they take no taps, so that they never come between the player and somebody seated.
void CustomerView::StandUp()
{
    // The seat is emptied as it is read, so a second call, from Dispose after Leave, does not
    // touch the jacket of someone who has sat down there since.
    if (const auto seat = std::exchange(m_Seat, {}); seat && m_HaveJacket)
        m_SeatObjectManager.SetJacket(false, *seat);
    m_TapArea.SetActive(false);
    PlaceBubbles(Part("BubblePoint"));
}

// Each state starts with nothing over the guest's head.
void CustomerView::Enter(State state)
{
    // Callers switch on their own mark, bar or hint after this call; done before it, that would be
    // undone here.
    m_State = state;
    for (Node* mark : {&m_Order, &m_Payment, &m_Story, &m_RequestRamen, &m_Bad})
        mark->SetActive(false);
    m_EatBar.SetActive(false);
    m_HintParent.SetActive(false);
}

void CustomerView::ShowOrder(const FoodMasterData& food)
{
    m_Order.SetActive(true);
    m_OrderText.SetText(std::string(ToString(food.m_FoodType)));
    ShowFood(m_FoodImage, food.m_Id, food.m_BubbleScale);
}

// A story waits for the fever to pass.
void CustomerView::OnFeverStory()
{
    // At most one of the two marks is on, and neither outside the Story state.
    const bool isOffered = m_State == State::Story && !m_IsFever;
    m_Story.SetActive(isOffered && !m_IsRequesRamen);
    m_RequestRamen.SetActive(isOffered && m_IsRequesRamen);
}

void CustomerView::ViewHint(std::string_view animation)
{
    // All four conditions must hold. The animation is started either way.
    m_HintParent.SetActive(m_NeedFoodData.m_IsView && NeedsFood() && !m_IsFever && m_OpenHint);
    m_HintAnimator.Play(animation);
}

// The point's rotation turns the tails toward the guest.
void CustomerView::PlaceBubbles(const Node& point)
{
    // The bubbles share one parent, so moving it moves them all. Sit passes the seat's point,
    // StandUp the guest's own.
    m_Bubbles.position = point.position;
    for (Node* tail : Parts("Tail"))
        tail->rotation = point.rotation;
}
}
