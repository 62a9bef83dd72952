/*
 * Shields the guest's logic from the scene: the interface speaks of seats, food and states, and
 * the presenter hands these to a view it creates when ExecuteAsync runs. What the player does
 * comes back through subjects that exist from the start, so a caller may subscribe before the view
 * is loaded.
 */
#pragma once

#include "customers/guests/ICustomerPresenter.h"
#include "engine/scene/Node.h"

namespace Kettlemoor
{
class CustomerView;
class ISeatObjectManager;
class PlayArea;

// Makes one guest's view, passes word to and from it, and takes it out of the scene when it goes itself.
class CustomerPresenter : public ICustomerPresenter, public Owner
{
public:
    CustomerPresenter(ITemplateLoader& templateLoader, PlayArea& playArea, ISeatObjectManager& seatObjects);
    // Disposes of the view while the presenter's members are still alive.
    ~CustomerPresenter() override;

    Observable<>& onEntryEnd() override { return m_OnEntryEnd; }
    Observable<>& onOrderClick() override { return m_OnOrderClick; }
    Observable<>& onAddOrderClick() override { return m_OnAddOrderClick; }
    Observable<StoryNeedFoodData>& onHintClick() override { return m_OnHintClick; }
    Observable<>& onStory() override { return m_OnStory; }
    Observable<>& onRequestRamen() override { return m_OnRequestRamen; }
    Observable<Vec2>& onPayment() override { return m_OnPayment; }
    Observable<>& onLeave() override { return m_OnLeave; }
    Observable<int>& onEatClick() override { return m_OnEatClick; }

    // Has to finish before the other commands have an effect, OnFever apart.
    Task<> ExecuteAsync(CustomerData data) override;
    void OnFever(FeverState feverState) override;
    void MoveSeat(SeatIndexData seat) override;
    void Sit(SeatIndexData seat) override;
    void Order(const FoodMasterData& food) override;
    void AddOrder(const FoodMasterData& food) override;
    void AddFood(const std::vector<FoodEatTimer>& orderFoodList, SeatIndexData seatData, bool isFavorite) override;
    void UpdateEatTimer(const std::vector<FoodEatTimer>& foodEatTimerList) override;
    void PaymentWait() override;
    void StoryWait(bool isRequestRamen) override;
    void Leave(SeatIndexData seat) override;
    void SetOpenHint(bool srcOpenHint) override;

private:
    // Called once, for the newly made view; the seat is the one taken when the walk in ends.
    void ListenTo(CustomerView& view, SeatIndexData seat);

    ITemplateLoader& m_TemplateLoader;
    PlayArea& m_PlayArea;
    ISeatObjectManager& m_SeatObjects;
    // Empty until the template has loaded, hence the check before each use.
    Handle<CustomerView> m_View;
    // Outlives the wait for the template, so that a new view starts with the current fever.
    FeverState m_FeverState = FeverState::Empty;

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
