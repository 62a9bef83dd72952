/*
 * Runs one guest as a state machine whose state lives in the record, so that a saved guest can
 * resume. The presenter reports taps and finished movements, two frame loops measure waiting and
 * eating, and the results go out as events. The owner answers through Order, AddOrder,
 * PaymentWait, StoryWait or Leave. The pending dish, m_NextFoodData, is set by an order and
 * cleared by Serve. Each loop stops by itself once the state has moved on, so changing the state
 * is how a phase is ended.
 */
#include "customers/guests/Customer.h"

#include "customers/FeverSpeed.h"
#include "foundation/contracts/Customers.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/data/RamenData.h"

#include <cmath>
#include <utility>

namespace Kettlemoor
{
namespace
{
constexpr int s_FavoriteSatisfaction = 4;
constexpr int s_PlainSatisfaction = 2;
constexpr int s_CoinFacilityCount = 3;

// A save holds a blank record where there was no food.
bool IsRealFood(const FoodMasterData& food)
{
    return food.m_Id > 0;
}

// Throws before the caller has changed anything, so a blank dish leaves the guest as they were.
const FoodMasterData& Ordered(const FoodMasterData& food)
{
    return IsRealFood(food) ? food : throw std::invalid_argument("注文した料理データがnullです");
}
}

Customer::Customer(CustomerData customerData, std::unique_ptr<ICustomerPresenter> presenter, const Context& context)
    : m_Context(context), m_CustomerData(std::move(customerData)), m_Presenter(std::move(presenter))
{
    // A blank record left in place would count as a pending dish, and Eat would wait for it
    // without end.
    if (m_CustomerData.m_NextFoodData && !IsRealFood(*m_CustomerData.m_NextFoodData))
        m_CustomerData.m_NextFoodData.reset();
    // The subscriptions come first, so that nothing the presenter raises during Initialize is
    // missed.
    ListenToPresenter();
    Initialize().Forget();
}

void Customer::Order(const FoodMasterData& food)
{
    m_CustomerData.m_NextFoodData = Ordered(food);
    // Leaving Sit is what stops WaitToOrder from asking again.
    m_CustomerData.m_State = State::Order;
    m_Presenter->Order(food);
}

void Customer::AddOrder(const FoodMasterData& food)
{
    m_CustomerData.m_NextFoodData = Ordered(food);
    // Once set, the flag stays set and goes out with later orders. A guest who has had dishes 12
    // and 30 sets it by ordering 12 again, but not by ordering 41. The state stays as it is,
    // because the guest goes on eating.
    for (const FoodEatTimer& dish : m_CustomerData.m_OrderFoodList)
        m_CustomerData.m_HasAlreadyBeenRefilled |= dish.m_FoodData.m_Id == food.m_Id;
    m_Presenter->AddOrder(food);
}

void Customer::PaymentWait()
{
    m_CustomerData.m_State = State::Payment;
    m_Presenter->PaymentWait();
}

void Customer::StoryWait(const CustomerTalkData& talkData)
{
    m_CustomerData.m_TalkData = talkData;
    // Kept apart from the talk data because Resume reads the id from here.
    m_CustomerData.m_RequestRamenId = talkData.m_RequestRamenId;
    m_CustomerData.m_State = State::Story;
    m_Presenter->StoryWait(talkData.m_RequestRamenId != RequestRamenData::emptyId);
}

void Customer::Leave()
{
    m_CustomerData.m_State = State::Leave;
    m_Presenter->Leave(m_CustomerData.m_SeatData);
}

void Customer::OnFever(FeverState feverState)
{
    // The loops read both speeds every frame, so a fever also changes a wait or a meal that is
    // under way.
    IParameter& parameter = m_Context.parameter;
    m_OrderSpeed = FeverSpeed(feverState, parameter.m_CustomerOrderSpeed, parameter.m_CustomerFeverOrderSpeed,
                              parameter.m_CustomerSuperFeverOrderSpeed);
    m_EatSpeed = FeverSpeed(feverState, parameter.m_CustomerEatSpeed, parameter.m_CustomerFeverEatSpeed,
                            parameter.m_CustomerSuperFeverEatSpeed);
    m_Presenter->OnFever(feverState);
}

int Customer::GetOrderCoin() const
{
    int price = 0;
    for (const FoodEatTimer& dish : m_CustomerData.m_OrderFoodList)
        price += dish.m_FoodData.m_Cost + dish.m_FoodData.m_Revenue;
    float bonus = 0;
    for (int index = 1; index <= s_CoinFacilityCount; ++index)
        bonus += m_Context.facility.GetFloat(FacilityEffect::Coin, index);
    // Rounds up to a whole coin. Dishes worth 500 and 150 with bonuses of 0.1, 0.05 and 0 give
    // 1.15 * 650 = 747.5, so 748.
    return static_cast<int>(std::ceil((1 + bonus) * static_cast<float>(price)));
}

std::vector<FoodType> Customer::GetOrderFoodTypeList() const
{
    std::vector<FoodType> types;
    for (const FoodEatTimer& dish : m_CustomerData.m_OrderFoodList)
        types.push_back(dish.m_FoodData.m_FoodType);
    return types;
}

int Customer::GetAddSatisfaction() const
{
    // One favourite and two other dishes give 4 + 2 + 2 = 8.
    int satisfaction = 0;
    for (const FoodEatTimer& dish : m_CustomerData.m_OrderFoodList)
        satisfaction +=
            m_CustomerData.m_Data.IsFavorite(dish.m_FoodData.m_Id) ? s_FavoriteSatisfaction : s_PlainSatisfaction;
    return satisfaction;
}

void Customer::ListenToPresenter()
{
    m_Presenter->onEntryEnd().Subscribe(*this, [this] {
        m_CustomerData.m_State = State::Sit;
        m_OnSit.Publish(guid());
        WaitToOrder().Forget();
    });
    m_Presenter->onOrderClick().Subscribe(*this, [this] {
        Serve(m_OnOrderClick);
        // Must be set before Eat checks it on the next frame, or the meal would stop before it
        // began.
        m_CustomerData.m_State = State::Eat;
        Eat().Forget();
    });
    // Starts no second Eat: the loop from the first dish is still running, and another would eat
    // the same dishes at twice the pace.
    m_Presenter->onAddOrderClick().Subscribe(*this, [this] { Serve(m_OnAddOrderClick); });
    // Held until the next pass of Eat takes it; a second tap before then replaces the first.
    m_Presenter->onEatClick().Subscribe(*this, [this](int milliseconds) { m_AddClickEatTime = milliseconds; });
    m_Presenter->onPayment().Subscribe(*this, [this](Vec2 tapPosition) { Pay(tapPosition); });
    m_Presenter->onStory().Subscribe(*this, [this] { Tell(m_OnStory); });
    m_Presenter->onRequestRamen().Subscribe(*this, [this] { Tell(m_OnRequestRamen); });
    m_Presenter->onLeave().Subscribe(*this, [this] { m_OnLeave.Publish(guid()); });
}

Task<> Customer::Initialize()
{
    co_await m_Presenter->ExecuteAsync(m_CustomerData);
    SetOpenHint(m_Context.hints.GetOpenHintState(GetCustomerMasterId()));
    // Last, since it may be the end of this guest.
    Resume();
}

void Customer::Resume()
{
    const SeatIndexData seat = m_CustomerData.m_SeatData;
    const std::optional<FoodMasterData> pending = m_CustomerData.m_NextFoodData;
    switch (m_CustomerData.m_State)
    {
    // A new guest walks in. One who was saved on the way to the seat is put straight onto it by
    // the next case.
    case State::Empty:
    case State::Destroy:
        m_CustomerData.m_State = State::Entry;
        return m_Presenter->MoveSeat(seat);
    case State::Entry:
    case State::Sit:
        m_Presenter->Sit(seat);
        m_CustomerData.m_State = State::Sit;
        return WaitToOrder().Forget();
    case State::Order:
        m_Presenter->Sit(seat);
        if (pending)
            m_Presenter->Order(*pending);
        return;
    // The dishes are laid out again with the time already eaten. The last argument is false, so
    // none is reported as a favourite a second time.
    case State::Eat:
        m_Presenter->AddFood(m_CustomerData.m_OrderFoodList, seat, false);
        m_Presenter->Sit(seat);
        if (pending)
            m_Presenter->AddOrder(*pending);
        return Eat().Forget();
    case State::Payment:
        m_Presenter->Sit(seat);
        return m_Presenter->PaymentWait();
    case State::Story:
        m_Presenter->Sit(seat);
        return m_Presenter->StoryWait(m_CustomerData.m_RequestRamenId != RequestRamenData::emptyId);
    // A guest whose story was already tapped, or who has paid, does not go through it again but
    // leaves at once.
    case State::StoryWait:
    case State::Leave:
        return m_OnLeave.Publish(guid());
    }
}

// Once the wait is over they ask every frame, until there is something to order.
Task<> Customer::WaitToOrder()
{
    // Can be made once for the whole wait, because no dish is served while the guest is in Sit.
    const OrderData order = MakeOrder();
    float wait = DrawOrderWait();
    DateTime then = m_Context.clock.Now();
    for (co_await NextFrame(); m_CustomerData.m_State == State::Sit; co_await NextFrame())
    {
        // The draw is in milliseconds: at speed 2, a frame of 16 ms takes 32 off the wait.
        wait -= m_OrderSpeed * MillisecondsSince(then);
        if (wait <= 0)
            m_OnOrder.Publish(order);
    }
}

// A dish that is ordered and not yet served holds back both the bill and the next order.
Task<> Customer::Eat()
{
    DateTime then = m_Context.clock.Now();
    for (co_await NextFrame(); m_CustomerData.m_State == State::Eat; co_await NextFrame())
    {
        const float elapsed = MillisecondsSince(then);
        // The exchange takes the tapped time and sets it back to 0, so it counts once. It speeds
        // up the eating only; ThinkOfMore gets the plain elapsed time.
        const bool hasFinished = Chew(elapsed + static_cast<float>(std::exchange(m_AddClickEatTime, 0)));
        if (m_CustomerData.m_NextFoodData)
            continue;
        if (hasFinished)
        {
            // Goes out before PaymentWait changes the state, so listeners still find the guest in
            // Eat.
            m_OnEatEnd.Publish(guid());
            co_return PaymentWait();
        }
        ThinkOfMore(elapsed);
    }
}

// All the dishes go down together. True when every one is finished.
bool Customer::Chew(float milliseconds)
{
    std::vector<FoodEatTimer>& dishes = m_CustomerData.m_OrderFoodList;
    for (FoodEatTimer& dish : dishes)
        dish.m_EatTime = dish.eatTime() + milliseconds * m_EatSpeed;
    m_Presenter->UpdateEatTimer(dishes);
    // With no dishes at all this is true, and the guest goes straight on to payment.
    return std::ranges::all_of(dishes, &FoodEatTimer::ate);
}

void Customer::ThinkOfMore(float milliseconds)
{
    m_CustomerData.m_OrderTime -= m_OrderSpeed * milliseconds;
    if (m_CustomerData.m_OrderTime > 0)
        return;
    // Drawn again before the event, so an unanswered request is repeated only after another full
    // wait.
    m_CustomerData.m_OrderTime = DrawOrderWait();
    m_OnAddOrder.Publish(MakeOrder());
}

void Customer::Serve(Subject<FoodMasterData>& served)
{
    // Throws std::bad_optional_access if no dish is pending. The copy is needed because the
    // pending dish is cleared further down.
    const FoodMasterData food = m_CustomerData.m_NextFoodData.value();
    // Listeners are told while the dish is still pending and not yet in the list, so GetOrderCount
    // leaves it out at this point.
    served.Publish(food);
    // Eating times are kept in milliseconds, hence the factor of 1000.
    m_CustomerData.m_OrderFoodList.push_back({food, 0, m_Context.parameter.m_CustomerEatSecond * 1000});
    m_CustomerData.m_OrderTime = DrawOrderWait();
    m_CustomerData.m_NextFoodData.reset();
    m_Presenter->AddFood(m_CustomerData.m_OrderFoodList, m_CustomerData.m_SeatData,
                         m_CustomerData.m_Data.IsFavorite(food.m_Id));
}

void Customer::Pay(Vec2 tapPosition)
{
    // Set before the event, so that a listener who answers at once with StoryWait has the last
    // word on the state.
    m_CustomerData.m_State = State::Leave;
    std::vector<int> foodIds;
    for (const FoodEatTimer& dish : m_CustomerData.m_OrderFoodList)
        foodIds.push_back(dish.m_FoodData.m_Id);
    m_OnPayment.Publish({guid(), GetCustomerMasterId(), GetOrderCoin(), GetAddSatisfaction(), foodIds, tapPosition});
}

// Every tap asks again: the last one may have come while no dialog could open.
void Customer::Tell(Subject<CustomerTalkData>& opened)
{
    m_CustomerData.m_State = State::StoryWait;
    // Needs the talk data that StoryWait stored; without it, value() throws.
    opened.Publish(m_CustomerData.m_TalkData.value());
}

OrderData Customer::MakeOrder() const
{
    OrderData order{guid(), m_CustomerData.m_Data, {}, m_CustomerData.m_HasAlreadyBeenRefilled};
    for (const FoodEatTimer& dish : m_CustomerData.m_OrderFoodList)
        order.m_OrderedFoodList.push_back(dish.m_FoodData);
    return order;
}

float Customer::DrawOrderWait() const
{
    IParameter& parameter = m_Context.parameter;
    return m_Context.random.Range(parameter.m_CustomerOrderSecondMin * 1000, parameter.m_CustomerOrderSecondMax * 1000);
}

// By the wall clock, so time away counts in full; a clock that is set back counts for nothing. Moves `then` up to now.
float Customer::MillisecondsSince(DateTime& then) const
{
    const DateTime now = m_Context.clock.Now();
    // The exchange moves the start even when the clock goes back: from 10:00:05 to 10:00:00 counts
    // as 0, and counting goes on from 10:00:00.
    return static_cast<float>(std::max(0.0, (now - std::exchange(then, now)).TotalMilliseconds()));
}
}
