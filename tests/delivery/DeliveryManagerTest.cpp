/*
 * Steps a delivery manager second by second through the calls, trips and orders of a small shop.
 * Wait advances the test's own second and ticks the manager; the subscriptions made in the
 * constructor write what it publishes into events, stamped with that second, and keep the latest
 * call. An order goes from a ring through StartOrder to EndOrder, and the wait for the next call
 * counts from there.
 */
#include "delivery/DeliveryManager.h"

#include "framework/modals/ModalStateChanger.h"
#include "framework/services/ITimer.h"
#include "kitchen/foods/FoodMasterDataRepository.h"
#include "kitchen/recipes/RecipeManager.h"
#include "mocks/delivery/MockDeliveryUpdateChecker.h"
#include "mocks/story/MockStoryTrigger.h"
#include "support/SteadyTimer.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
using testing::ElementsAre;

namespace
{
// One customer with the orders 3, 5 and 9. The first call comes after 2 s and the others after 10; a call lasts 4 s
// and a trip 6.
MasterData SmallShop()
{
    MasterData master;
    // The orders are listed as 9, 3, 5, yet the first to be offered is 3: the chain goes by id,
    // not by place in the list.
    for (const int id : {9, 3, 5})
        master.m_DeliveryDataList.emplace_back() = {.m_Id = id, .m_CustomerId = 21, .m_TalkId = id * 100};
    master.m_DeliveryAnswerDataList = {{3, {1, 2}, {-1}, {}}, {5, {1}, {-1}, {2}}, {9, {1}, {-1}, {-1}}};
    master.m_FoodDataList = {
        {.m_Id = 1, .m_FoodType = FoodType::Ramen, .m_NeedFoodList = {{}, {}}},
        {.m_Id = 2, .m_FoodType = FoodType::Rice, .m_NeedFoodList = {{}, {}}, .m_NeedRecipe = true}};
    master.m_Parameter.m_DeliveryFirstTelephoneWaitSecond = 2;
    master.m_Parameter.m_DeliveryTelephoneWaitSecond = 10;
    master.m_Parameter.m_DeliveryTelephoneTimeoutWaitSecond = 4;
    master.m_Parameter.m_DeliveryCustomerEnterWaitSecond = 6;
    return master;
}

class Deliveries : public testing::Test, public Owner
{
protected:
    Deliveries()
    {
        manager.onTelephone().Subscribe(*this, [this](const std::optional<DeliveryViewData>& ringing) {
            call = ringing;
            Note(ringing ? "ring" : "silence");
        });
        manager.onCustomerEnter().Subscribe(*this, [this] { Note("back"); });
    }

    void Note(const std::string& event) { events.push_back(event + " at " + std::to_string(second)); }

    void Wait(int seconds)
    {
        for (; seconds > 0; --seconds)
        {
            ++second;
            manager.Tick();
        }
    }

    void Deliver(std::vector<int> foodIdList)
    {
        // Makes the telephone ring without waiting; StartOrder reads call, which holds nothing
        // until a ring has been published.
        manager.ActiveDebug();
        manager.StartOrder(call->m_DeliveryData, std::move(foodIdList));
        manager.EndOrder();
    }

    const MasterData master = SmallShop();
    MockStoryTrigger storyTrigger;
    FoodMasterDataRepository foods{master.m_FoodDataList};
    RecipeManager recipes{foods};
    MockDeliveryUpdateChecker gate;
    Pendral::ModalStateChanger changer;
    SteadyTimer timer;
    Random random{1};
    DeliveryManager manager{master, storyTrigger, recipes, foods, gate, changer, timer, random};

    int second = 0;
    std::optional<DeliveryViewData> call;
    std::vector<std::string> events;
};
}

TEST_F(Deliveries, TheTelephoneRingsAndGivesUpOnlyOnceItsTimesArePassed)
{
    // A wait must be exceeded, not just reached: 2 s rings on tick 3, and 10 s after the silence
    // at 7 rings at 18. The call itself falls silent 4 s after its ring.
    Wait(18);
    EXPECT_THAT(events, ElementsAre("ring at 3", "silence at 7", "ring at 18"));
}

TEST_F(Deliveries, NoTimeCountsWhileTheGateIsShutOrTheSheetOpen)
{
    gate.canUpdate = false;
    Wait(100);
    gate.canUpdate = true;
    manager.SetEnableOrder(false);
    Wait(100);
    manager.SetEnableOrder(true);
    Wait(3);
    gate.canUpdate = false;
    Wait(100);
    EXPECT_THAT(events, ElementsAre("ring at 203"));
}

TEST_F(Deliveries, TheStaffReturnsOnceAndNeverUnderADialog)
{
    Wait(3);
    manager.StartOrder(call->m_DeliveryData, {1, -1, -1});
    manager.ActiveDebug();
    // A dialog that is only reserved holds the trip up just as an open one does. Together they
    // last until 103, so the 6 s trip ends at 110. EndOrder at 200 then starts the next wait,
    // which rings at 211.
    changer.SetReserveIndex(9);
    Wait(50);
    changer.SetReserveIndex(-1);
    changer.SetActiveIndex(9);
    Wait(50);
    changer.SetActiveIndex(-1);
    Wait(97);
    manager.EndOrder();
    Wait(11);
    EXPECT_THAT(events, ElementsAre("ring at 3", "back at 110", "ring at 211"));
}

TEST_F(Deliveries, OnlyAStorysReceiptTellsTheTelephoneThatTheCallIsOver)
{
    // With no call ringing, this publishes nothing. Later, true closes the call at 3 without a
    // silence and the next ring comes 11 ticks on, while false closes the one at 14 and announces
    // it.
    manager.OpenRequestRamenReceip(false);
    Wait(3);
    manager.OpenRequestRamenReceip(true);
    Wait(11);
    manager.OpenRequestRamenReceip(false);
    Wait(10);
    EXPECT_THAT(events, ElementsAre("ring at 3", "ring at 14", "silence at 14"));
}

TEST_F(Deliveries, AChainMovesOnByCorrectAnswersAloneUntilItEnds)
{
    Deliver({7, -1, -1});
    EXPECT_EQ(manager.GetOrder()->m_Id, 3);
    // Order 3 accepts food 1 or 2, so 2 alone completes it; the wrong 7 before it left the order
    // in place.
    Deliver({2, -1, -1});
    EXPECT_TRUE(call->m_EnableSuccess);
    EXPECT_THAT(call->m_AnswerFoodTypeList, ElementsAre(FoodType::Ramen));

    Deliver({2, 1, -1});
    EXPECT_EQ(call->m_EnableCookCount, 2);
    EXPECT_FALSE(call->m_EnableSuccess);
    EXPECT_THAT(call->m_AnswerFoodTypeList, ElementsAre(FoodType::Ramen, FoodType::Rice));

    Deliver({1, -1, -1});
    EXPECT_THAT(manager.saveData().m_CustomerDataList, ElementsAre(DeliveryCustomerSaveData{21, 9}));
    events.clear();
    Wait(100);
    EXPECT_THAT(events, ElementsAre());
}
}
