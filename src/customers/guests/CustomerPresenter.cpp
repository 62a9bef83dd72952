/*
 * Loads a guest's scene object from a template, gives it a look and a view, and then forwards
 * commands down and events up. Loading is asynchronous, so m_View is empty at first, and commands
 * that come before it exists are dropped. The fever state is the exception: it is stored and
 * applied once the view is there. When the walk in ends, the presenter itself seats the guest.
 */
#include "customers/guests/CustomerPresenter.h"

#include "customers/guests/CustomerView.h"
#include "customers/guests/PlayArea.h"
#include "engine/scene/Prototype.h"
#include "framework/views/TemplateLoader.h"

#include <fmt/core.h>

namespace Kettlemoor
{
namespace
{
// Walk-ins of one kind take turns with their looks, so that a full shop is not a row of twins.
void Dress(Node& guest, std::size_t visit)
{
    // The visit number wraps round the looks: with three of them, visit 4 takes index 1. The
    // template needs at least one, as the remainder divides by their count.
    const std::vector<Node*> looks = guest.FindAll("Look");
    looks[visit % looks.size()]->As<Prototype>().Copy(guest.Get("m_CustomerImage"));
}
}

CustomerPresenter::CustomerPresenter(ITemplateLoader& templateLoader, PlayArea& playArea,
                                     ISeatObjectManager& seatObjects)
    : m_TemplateLoader(templateLoader), m_PlayArea(playArea), m_SeatObjects(seatObjects)
{
}

CustomerPresenter::~CustomerPresenter()
{
    // The view lives in the scene and would stay there without this; it is empty if loading never
    // finished.
    if (m_View)
        m_View->Dispose();
}

Task<> CustomerPresenter::ExecuteAsync(CustomerData data)
{
    // The id is padded to two digits, so 7 asks for Customer07 and 12 for Customer12.
    Node* const root =
        co_await m_TemplateLoader.Instantiate(fmt::format("Customer{:02}", data.m_Data.m_Id), SceneAnchorIndex::Empty);
    root->SetName(fmt::format("Guest{}", data.m_SeatData.m_Id));
    // The look goes in before the view is added, as the view finds its parts while it is being
    // constructed.
    Dress(*root, m_PlayArea.CountVisit(data.m_Data.m_Id));
    m_View = root->Add<CustomerView>(m_PlayArea, m_SeatObjects);
    m_View->SetNeedFood(data.m_NeedFoodData);
    // Catches up with any change that came during loading.
    m_View->OnFever(m_FeverState);
    // Subscribed before the task completes, so whoever awaits it can start the walk without
    // missing its end.
    ListenTo(*m_View, data.m_SeatData);
}

void CustomerPresenter::OnFever(FeverState feverState)
{
    // Stored even without a view, for ExecuteAsync to pick up.
    m_FeverState = feverState;
    if (m_View)
        m_View->OnFever(feverState);
}

void CustomerPresenter::MoveSeat(SeatIndexData seat)
{
    if (m_View)
        m_View->MoveSeat(seat);
}

void CustomerPresenter::Sit(SeatIndexData seat)
{
    if (m_View)
        m_View->Sit(seat);
}

void CustomerPresenter::Order(const FoodMasterData& food)
{
    if (m_View)
        m_View->SetOrder(food);
}

void CustomerPresenter::AddOrder(const FoodMasterData& food)
{
    if (m_View)
        m_View->SetAddOrder(food);
}

void CustomerPresenter::AddFood(const std::vector<FoodEatTimer>& orderFoodList, SeatIndexData seatData, bool isFavorite)
{
    if (m_View)
        m_View->AddFood(orderFoodList, seatData, isFavorite);
}

void CustomerPresenter::UpdateEatTimer(const std::vector<FoodEatTimer>& foodEatTimerList)
{
    if (m_View)
        m_View->UpdateEatTimer(foodEatTimerList);
}

void CustomerPresenter::PaymentWait()
{
    if (m_View)
        m_View->SetPaymentWait();
}

void CustomerPresenter::StoryWait(bool isRequestRamen)
{
    if (m_View)
        m_View->SetStoryWait(isRequestRamen);
}

void CustomerPresenter::Leave(SeatIndexData seat)
{
    if (m_View)
        m_View->Leave(seat);
}

void CustomerPresenter::SetOpenHint(bool srcOpenHint)
{
    if (m_View)
        m_View->SetOpenHint(srcOpenHint);
}

void CustomerPresenter::ListenTo(CustomerView& view, SeatIndexData seat)
{
    // The seat is captured by value, as the walk ends long after this call returns. Listeners hear
    // of the arrival first, and only then does the view sit down.
    view.onEntryEnd().Subscribe(*this, [this, seat] {
        m_OnEntryEnd.Publish();
        Sit(seat);
    });
    m_OnOrderClick.Relay(*this, view.onOrderClick());
    m_OnAddOrderClick.Relay(*this, view.onAddOrderClick());
    m_OnHintClick.Relay(*this, view.onHintClick());
    m_OnStory.Relay(*this, view.onStory());
    m_OnRequestRamen.Relay(*this, view.onRequestRamen());
    m_OnPayment.Relay(*this, view.onPayment());
    m_OnLeave.Relay(*this, view.onLeave());
    m_OnEatClick.Relay(*this, view.onEatClick());
}
}
