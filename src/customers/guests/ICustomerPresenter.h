#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/CustomerData.h"

namespace Kettlemoor
{
// How a guest appears in the shop, and what the player does to them there.
class ICustomerPresenter
{
public:
    virtual ~ICustomerPresenter() = default;

    virtual Observable<>& onEntryEnd() = 0;
    virtual Observable<>& onOrderClick() = 0;
    virtual Observable<>& onAddOrderClick() = 0;
    virtual Observable<StoryNeedFoodData>& onHintClick() = 0;
    virtual Observable<>& onStory() = 0;
    virtual Observable<>& onRequestRamen() = 0;
    // Where on the screen the tap fell.
    virtual Observable<Vec2>& onPayment() = 0;
    virtual Observable<>& onLeave() = 0;
    // The milliseconds of eating that a tap is worth.
    virtual Observable<int>& onEatClick() = 0;

    // Makes the view, which takes at least a frame.
    virtual Task<> ExecuteAsync(CustomerData data) = 0;
    virtual void OnFever(FeverState feverState) = 0;
    virtual void MoveSeat(SeatIndexData seat) = 0;
    virtual void Sit(SeatIndexData seat) = 0;
    virtual void Order(const FoodMasterData& food) = 0;
    virtual void AddOrder(const FoodMasterData& food) = 0;
    virtual void AddFood(const std::vector<FoodEatTimer>& orderFoodList, SeatIndexData seatData, bool isFavorite) = 0;
    virtual void UpdateEatTimer(const std::vector<FoodEatTimer>& foodEatTimerList) = 0;
    virtual void PaymentWait() = 0;
    virtual void StoryWait(bool isRequestRamen) = 0;
    virtual void Leave(SeatIndexData seat) = 0;
    virtual void SetOpenHint(bool srcOpenHint) = 0;
};
}
