/*
 * Turns what happens in the shop into calls on its services, through subscriptions made in the
 * constructor. A guest enters through Tick or, for time spent away, through CatchUp, and both use
 * AddCustomer, which settles a guid, a seat and a customer in that order. That guid then keys the
 * order, the dishes, the payment and the departure. Payment ends the visit unless a story is due,
 * in which case the guest stays until SeeOff is called for the list they joined. During the
 * tutorial Tick, CatchUp and the onOrder handler stand back, and the two tutorial methods place
 * the guest and the order.
 */
#include "game/GameManager.h"

#include "foundation/contracts/Customers.h"
#include "foundation/contracts/Delivery.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Ramen.h"
#include "foundation/contracts/Services.h"
#include "foundation/contracts/Story.h"
#include "foundation/data/SoundNameKeys.h"
#include "foundation/player/PlayerDataController.h"
#include "foundation/save/LoadChecker.h"
#include "framework/services/ApplicationBackgroundObserver.h"
#include "game/GameScene.h"
#include "game/hint/Hint.h"

#include <fmt/core.h>

namespace Kettlemoor
{
namespace
{
// Seat, guest and order must all use this one key. It cannot clash with a guid from CreateGuid,
// which is 32 hexadecimal digits.
constexpr const char* s_TutorialGuid = "Tutorial";
constexpr int s_SecondsInDay = 86'400;
// Load ignores a save time before this year, which would otherwise count as an absence of that
// whole length.
constexpr int s_EarliestSaveYear = 2000;
}

GameManager::GameManager(const Shop& shop, IApplicationBackgroundObserver& background, IParameter& parameter,
                         const IClock& clock, Random& random)
    : m_Shop(shop), m_Clock(clock), m_Random(random),
      m_BackgroundAddCustomerSpanMinutes(parameter.m_BackgroundCustomerSpan)
{
    FollowCustomers();
    AnnounceNews();
    m_Shop.requests.onAddCreatedRamen().Subscribe(*this, [this](int foodId) { m_Shop.recipes.AddRamenRecipe(foodId); });
    // A reminder may be left from an absence during which the app was closed, and then no ComeBack
    // has run to clear it.
    m_Shop.notification.AllClear();
    // GoAway stamps the time that ComeBack counts from, so the two must stay paired.
    background.isBackground().Changes().Subscribe(*this, [this](bool isAway) { isAway ? GoAway() : ComeBack(); });
}

void GameManager::Tick()
{
    if (!m_Shop.loadChecker.IsLoadEnd() || m_Shop.tutorial.isTutorial)
        return;
    // The order of the conditions matters: a guest is tried only when the span has run out, and
    // counted only when one was really seated.
    if (m_Shop.customerSpan.UpdateSpanTime() && AddCustomer(Arrival::WalksIn))
        m_Shop.customerSpan.AddCustomerCount();
}

void GameManager::Load(DateTime saveTime)
{
    if (saveTime >= DateTime::From(s_EarliestSaveYear, 1, 1))
        CatchUp(saveTime);
}

void GameManager::AddCustomerTutorial()
{
    // With no seat to give, value() throws, so the tutorial must start with one free for its
    // guest.
    const SeatIndexData seat = m_Shop.seats.SelectSeatTutorial(s_TutorialGuid).value();
    m_Shop.customers.Add(s_TutorialGuid, m_Shop.customerSelector.GetTutorial(), seat, {});
    m_Shop.customerSpan.AddCustomerCount();
}

// Orders for the guest of AddCustomerTutorial, under the same guid. The onOrder handler ignores
// orders in the tutorial, so the dish has to be given from here.
void GameManager::SelectFoodTutorial()
{
    const OrderData order{.m_CustomerId = s_TutorialGuid, .m_CustomerData = m_Shop.customerSelector.GetTutorial()};
    const std::optional<FoodMasterData> food = m_Shop.foodSelector.GetAndReserve(order);
    if (!food)
        throw std::logic_error("チュートリアル用の料理が存在しない為、客の注文処理が実行出来ません");
    m_Shop.customers.Order(s_TutorialGuid, *food);
}

void GameManager::FollowCustomers()
{
    ICustomerManager& customers = m_Shop.customers;
    customers.onSit().Subscribe(*this, [this] { m_OnCustomerSit.Publish(); });
    customers.onOrder().Subscribe(*this, [this](const OrderData& order) {
        if (m_Shop.tutorial.isTutorial)
            return;
        // With no dish to reserve, nothing is passed back and the guest is left without an order.
        if (const auto food = TakeOrder(order))
            m_Shop.customers.Order(order.m_CustomerId, *food);
    });
    customers.onAddOrder().Subscribe(*this, [this](const OrderData& order) {
        if (const auto food = TakeOrder(order))
            m_Shop.customers.AddOrder(order.m_CustomerId, *food);
    });
    customers.onOrderClick().Subscribe(*this, [this](const FoodMasterData& food) { Serve(food); });
    customers.onAddOrderClick().Subscribe(*this, [this](const FoodMasterData& food) { Serve(food); });
    customers.onHintClick().Subscribe(*this, [this](const StoryNeedFoodData& needFood) { ShowHint(needFood); });
    customers.onEatEnd().Subscribe(*this, [this](const std::string& guid) { LeaveDishes(guid); });
    customers.onPayment().Subscribe(*this, [this](const CustomerPaymentResultData& payment) { TakePayment(payment); });
    customers.onStory().Subscribe(*this, [this](const CustomerTalkData& talk) { HearStory(talk); });
    customers.onRequestRamen().Subscribe(*this, [this](const CustomerTalkData& talk) { HearRequest(talk); });
    customers.onLeave().Subscribe(*this, [this](const std::string& guid) { m_Shop.seats.RemoveCustomer(guid); });
    customers.onLoad().Subscribe(*this, [this](DateTime saveTime) { Load(saveTime); });

    // The lists are separate so that the end of a story does not send away guests whose request
    // receipt is still open.
    m_Shop.storyRepository.onStoryEnd().Subscribe(*this, [this] { SeeOff(m_Storytellers); });
    m_Shop.requests.onCloseRequestReceipt().Subscribe(*this, [this] { SeeOff(m_Requesters); });
}

void GameManager::AnnounceNews()
{
    // Capturing this reference by reference is sound after the method returns, because the lambdas
    // then refer to the service itself and not to the local name.
    IGameInformationController& news = m_Shop.information;
    m_Shop.player.onLevelUp().Subscribe(*this, [&news] { news.ShopLevelUp(); });
    m_Shop.recipes.onLevelUp().Subscribe(*this, [&news](int foodId) { news.PlayFoodLevelUp(foodId); });
    m_Shop.recipes.onAddRecipe().Subscribe(*this, [&news](const std::vector<int>& ids) { news.PlayNewRecipe(ids); });
    m_Shop.requests.onAddRequestedRamen().Subscribe(*this, [this, &news](const RequestRamenData& request) {
        if (m_Shop.ramenHelp.isFinishFirstRamenRequest)
            news.PlayRequestRamenReceip(request);
        else
            m_Shop.ramenHelp.informationRequestRamenData = request;
    });
    m_Shop.reward.onEnable().Subscribe(*this, [&news] { news.PlayTv(); });
    m_Shop.delivery.onTelephone().Subscribe(*this, [&news](const std::optional<DeliveryViewData>& order) {
        if (order)
            news.PlayDelivery();
    });
}

std::string GameManager::CreateGuid()
{
    while (true)
    {
        // Drawn in its own statement because the order in which function arguments are evaluated
        // is not fixed. Each half is padded to 16 digits, so 255 becomes 00000000000000ff.
        const std::uint64_t high = m_Random.Next();
        std::string guid = fmt::format("{:016x}{:016x}", high, m_Random.Next());
        if (m_Shop.customers.CheckUniqueGuid(guid))
            return guid;
    }
}

bool GameManager::AddCustomer(Arrival arrival)
{
    const std::string guid = CreateGuid();
    // The seat is taken under the guid before anyone is chosen to sit there, so each later failure
    // has to give it back.
    const std::optional<SeatIndexData> seat = m_Shop.seats.SelectSeat(guid);
    if (!seat)
        return false;

    const CustomerMasterData* const customer = m_Shop.customerSelector.Select(m_Shop.customers.customerDataList());
    if (!customer)
    {
        m_Shop.seats.RemoveCustomer(guid);
        return false;
    }

    if (m_Shop.storyTrigger.CheckNewCustomer(customer->m_Id))
        m_Shop.information.PlayNewCustomer(customer->m_Id);
    const StoryNeedFoodData needFood = m_Shop.storyTrigger.GetNeedFood(customer->m_Id);
    // Both branches pass the same data; only the way the guest appears differs.
    if (arrival == Arrival::WalksIn)
        m_Shop.customers.Add(guid, *customer, *seat, needFood);
    else
        m_Shop.customers.AddBackground(guid, *customer, *seat, needFood);
    return true;
}

// Reserves a dish for the order, with a sound only if there is one. The reservation lasts until
// Serve removes it.
std::optional<FoodMasterData> GameManager::TakeOrder(const OrderData& order)
{
    std::optional<FoodMasterData> food = m_Shop.foodSelector.GetAndReserve(order);
    if (food)
        m_Shop.audio.Sound(SoundNameKeys::seOrder);
    return food;
}

void GameManager::Serve(const FoodMasterData& food)
{
    m_Shop.audio.Sound(SoundNameKeys::seOrderClick);
    m_Shop.foodSelector.RemoveReserve(food);
    m_Shop.foodEvents.Remove(food);
}

void GameManager::ShowHint(const StoryNeedFoodData& needFood)
{
    m_Shop.audio.Sound(SoundNameKeys::seOrderClick);
    // Set before the push, because the Hint dialog reads the repository when it begins.
    m_Shop.hintRepository.needFoodData = needFood;
    m_Shop.modalChanger.Push(ModalIndex::Hint);
}

// Reads the order's count and food types by guid, so it must run while the guest is still known to
// the customer manager. The dishes are on the seat before listeners hear that the meal is over.
void GameManager::LeaveDishes(const std::string& guid)
{
    m_Shop.seats.AddDishFromCustomerId(guid, m_Shop.customers.GetOrderCount(guid),
                                       m_Shop.customers.GetOrderFoodTypeList(guid));
    m_OnCustomerEatEnd.Publish();
}

void GameManager::TakePayment(const CustomerPaymentResultData& payment)
{
    m_OnCustomerPayment.Publish();

    std::vector<FoodSaveData> eaten;
    for (const int foodId : payment.m_EatFoodIdList)
    {
        // Only positive ids stand for dishes with save data: a list of 3, 0 and 7 yields the data
        // of 3 and 7.
        if (foodId > 0)
            eaten.push_back(m_Shop.recipes.GetSaveData(foodId));
    }
    const StoryTriggerData* const story =
        m_Shop.storyTrigger.AddSatisfaction(payment.m_MasterId, payment.m_AddSatisfaction, eaten);

    m_Shop.audio.Sound(SoundNameKeys::seCoin);
    m_Shop.player.GenerateCoin(payment);

    // Null means that the payment has set off no story, so the guest can go at once.
    if (!story)
        return m_Shop.customers.Leave(payment.m_CustomerGuid);
    m_Shop.customers.StoryWait({payment.m_MasterId, payment.m_CustomerGuid, story->m_TalkId, story->m_AddMainCount,
                                story->m_AddRequestRamenId});
    // -1 means that the story brings no ramen request. One that does is not announced here.
    if (story->m_AddRequestRamenId == -1)
        m_Shop.information.PlayNewStory(*story);
}

void GameManager::HearStory(const CustomerTalkData& talk)
{
    // While another dialog is in reserve the talk is dropped whole: the guest is not listed, so no
    // SeeOff will release them until they are heard on a later event.
    if (m_Shop.modalChanger.HasReserve())
        return;
    m_Shop.storyRepository.SetCustomerTalkData(talk);
    m_Storytellers.push_back(talk.m_CustomerGuid);
    m_Shop.audio.Sound(SoundNameKeys::seStory);
    m_Shop.modalChanger.Push(ModalIndex::Story);
}

void GameManager::HearRequest(const CustomerTalkData& talk)
{
    if (m_Shop.modalChanger.HasReserve())
        return;
    // Both repositories are filled before the push, so that the receipt finds its data. The guest
    // joins m_Requesters and leaves when the receipt closes.
    m_Shop.requests.SetStoryRequestRamenData(talk.m_PlayTalkId, talk.m_RequestRamenId);
    m_Shop.storyRepository.SetCustomerTalkData(talk);
    m_Requesters.push_back(talk.m_CustomerGuid);
    m_Shop.audio.Sound(SoundNameKeys::seStory);
    m_Shop.modalChanger.Push(ModalIndex::RequestRamenReceipt);
}

void GameManager::SeeOff(std::vector<std::string>& guidList)
{
    // The list is emptied before the first Leave, so anything that adds to it or calls back
    // meanwhile cannot disturb the loop.
    for (const std::string& guid : std::exchange(guidList, {}))
        m_Shop.customers.Leave(guid);
}

// The reminder comes when the last free seat would have been taken.
void GameManager::GoAway()
{
    m_BackgroundMoveTime = m_Clock.Now();
    // In seconds: 3 free seats and a span of 10 minutes give 3 * 10 * 60 = 1800. With no free seat
    // or a span of 0 the product is 0, and the reminder is set a day ahead.
    const int untilFull = m_Shop.seats.GetFreeSheetCount() * m_BackgroundAddCustomerSpanMinutes * 60;
    m_Shop.notification.AddSchedule("", m_Shop.localize.GetEntry("UI", "STR_PUSH"), 1,
                                    untilFull > 0 ? untilFull : s_SecondsInDay, GameScene::channelId);
}

void GameManager::ComeBack()
{
    m_Shop.notification.AllClear();
    CatchUp(m_BackgroundMoveTime);
}

// Nothing changes between attempts, so the first to fail ends it, however many years are owed.
void GameManager::CatchUp(DateTime since)
{
    // The test for 0 also guards the division below.
    if (m_Shop.tutorial.isTutorial || m_BackgroundAddCustomerSpanMinutes == 0)
        return;
    // Whole spans only: 65 minutes at a span of 10 owe 6 guests, and the other 5 minutes are lost.
    // If the clock was set back the result is not positive and nobody is added.
    auto due = static_cast<std::int64_t>((m_Clock.Now() - since).TotalMinutes()) / m_BackgroundAddCustomerSpanMinutes;
    while (due > 0 && AddCustomer(Arrival::FoundSeated))
        --due;
}
}
