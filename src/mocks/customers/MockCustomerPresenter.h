/*
 * Answers a customer's steps by publishing the matching event inside the call itself, with no
 * animation between. A move ends the entry, an order is clicked, a payment is taken, and so on up
 * to leaving. A listener that subscribes after the call comes after the event.
 */
#pragma once

#include "customers/guests/ICustomerPresenter.h"

namespace Kettlemoor
{
// Every walk is over at once, and every bubble is tapped as soon as it shows.
class MockCustomerPresenter : public ICustomerPresenter, public Owner
{
public:
    Subject<>& onEntryEnd() override { return m_OnEntryEnd; }
    Subject<>& onOrderClick() override { return m_OnOrderClick; }
    Subject<>& onAddOrderClick() override { return m_OnAddOrderClick; }
    // No method here publishes hint, request or eat taps. The getters return Subject rather than
    // Observable, so a test can publish them itself.
    Subject<StoryNeedFoodData>& onHintClick() override { return m_OnHintClick; }
    Subject<>& onStory() override { return m_OnStory; }
    Subject<>& onRequestRamen() override { return m_OnRequestRamen; }
    Subject<Vec2>& onPayment() override { return m_OnPayment; }
    Subject<>& onLeave() override { return m_OnLeave; }
    Subject<int>& onEatClick() override { return m_OnEatClick; }

    // The awaited forms end after a frame and publish nothing. Only the plain Execute and MoveSeat
    // report onEntryEnd.
    Task<> ExecuteAsync(CustomerData) override { co_await NextFrame(); }
    Task<> ExecuteAsync(CustomerMasterData, SeatIndexData) { co_await NextFrame(); }
    void Execute(const CustomerMasterData&, SeatIndexData) { m_OnEntryEnd.Publish(); }

    void MoveSeat(SeatIndexData) override { m_OnEntryEnd.Publish(); }
    void Order(const FoodMasterData&) override { m_OnOrderClick.Publish(); }
    void AddOrder(const FoodMasterData&) override { m_OnAddOrderClick.Publish(); }
    void PaymentWait() override { m_OnPayment.Publish({}); }
    // The flag is ignored: the story event comes for true and false alike.
    void StoryWait(bool) override { m_OnStory.Publish(); }
    void Leave(SeatIndexData) override { m_OnLeave.Publish(); }

    // From here on the calls change nothing and publish nothing.
    void OnFever(FeverState) override {}
    void Sit(SeatIndexData) override {}
    void AddFood(const std::vector<FoodEatTimer>&, SeatIndexData, bool) override {}
    void UpdateEatTimer(const std::vector<FoodEatTimer>&) override {}
    void SetOpenHint(bool) override {}

private:
    Subject<> m_OnEntryEnd;
    Subject<> m_OnOrderClick;
    Subject<> m_OnAddOrderClick;
    Subject<StoryNeedFoodData> m_OnHintClick;
    Subject<> m_OnStory;
    Subject<> m_OnRequestRamen;
    Subject<Vec2> m_OnPayment;
    Subject<> m_OnLeave;
    Subject<int> m_OnEatClick;
};
}
