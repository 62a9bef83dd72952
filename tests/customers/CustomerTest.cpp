/*
 * Runs guests through the customer manager from walking in to leaving, with a clock and a
 * scheduler moved by hand. The tests play the part of the player and the animations by publishing
 * on the presenter's subjects. Results are read from the guest data, the lines the presenter was
 * told to show and the events the manager raised.
 */
#include "customers/Fixtures.h"
#include "customers/arrivals/CustomerHintController.h"
#include "customers/guests/CustomerManager.h"
#include "mocks/customers/MockCustomerPresenter.h"
#include "mocks/kitchen/MockFeverChecker.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
using State = CustomerData::State;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Notes what it is told to show, and leaves the tapping to the test.
struct PatientPresenter : MockCustomerPresenter
{
    void MoveSeat(SeatIndexData) override { shown.push_back("walk"); }
    void Sit(SeatIndexData) override { shown.push_back("sit"); }
    void Order(const FoodMasterData&) override { shown.push_back("order"); }
    void AddOrder(const FoodMasterData&) override { shown.push_back("more"); }
    void AddFood(const std::vector<FoodEatTimer>&, SeatIndexData, bool isFavorite) override
    {
        shown.push_back(isFavorite ? "favourite" : "food");
    }
    void PaymentWait() override { shown.push_back("bill"); }
    void StoryWait(bool isRequest) override { shown.push_back(isRequest ? "request" : "story"); }
    void Leave(SeatIndexData) override { shown.push_back("leave"); }
    void SetOpenHint(bool isOpen) override { isHintOpen = isOpen; }

    // Kept in call order, so a test can compare a guest's whole visit at once.
    Lines shown;
    bool isHintOpen = false;
};

// A dish takes five seconds, and a guest takes two to order.
struct Guests : testing::Test, Owner
{
    Guests()
    {
        manager.onSit().Subscribe(*this, [this] { events.push_back("sat"); });
        manager.onEatEnd().Subscribe(*this, [this] { events.push_back("ate"); });
        manager.onStory().Subscribe(*this, [this] { events.push_back("told"); });
        manager.onLeave().Subscribe(*this, [this] { events.push_back("left"); });
        manager.onOrder().Subscribe(*this, [this] { ++orders; });
        manager.onAddOrder().Subscribe(*this, [this](const OrderData& order) { addOrders.push_back(order); });
    }

    std::unique_ptr<ICustomer> Make(CustomerData data)
    {
        // The customer takes ownership of the presenter. The bare pointer in view follows the
        // latest guest made and is good only as long as that guest lives.
        auto presenter = std::make_unique<PatientPresenter>();
        view = presenter.get();
        return std::make_unique<Customer>(std::move(data), std::move(presenter),
                                          Customer::Context{facilities, hints, parameter, clock, random});
    }

    void Frame(double wallSeconds = 0)
    {
        // The clock moves first, so the step sees the new time. With 0 a frame runs without time
        // passing, and a negative value sets the clock back.
        clock.Advance(TimeSpan::FromSeconds(wallSeconds));
        scheduler.Step();
    }

    void SeatAndServe(const FoodMasterData& food)
    {
        // A guest added this way is seated without walking in. The order is given at once, without
        // the two-second wait, and the click serves it.
        manager.AddBackground("a", regular, {1}, {});
        Frame();
        manager.Order("a", food);
        view->onOrderClick().Publish();
    }

    void ServeMore(const FoodMasterData& food)
    {
        // Both halves are needed: AddOrder alone leaves the dish pending until the click.
        manager.AddOrder("a", food);
        view->onAddOrderClick().Publish();
    }

    // Returns a copy of the first guest as it is now, so call it again after each frame. With no
    // guest left, at throws.
    CustomerData Guest() const { return manager.customerDataList().at(0); }
    // In milliseconds and for the first dish alone: one second of eating gives 1000.
    float Eaten() const { return Guest().m_OrderFoodList.at(0).m_EatTime; }

    Engine::Scheduler scheduler;
    Engine::ManualClock clock;
    Random random{1};
    // Equal bounds leave the random draw no say in the ordering time.
    Parameter parameter{.m_CustomerOrderSecondMin = 2, .m_CustomerOrderSecondMax = 2};
    Facilities facilities;
    MockFeverChecker fever;
    CustomerHintController hints;
    // Declared after the members it is built from, so they are constructed before it and destroyed
    // after it.
    CustomerManager manager{[this](CustomerData data) { return Make(std::move(data)); }, fever, hints};
    // Dish 2 is the favourite, so it is shown as "favourite" where dish 1 is shown as "food".
    const CustomerMasterData regular{.m_Id = 3,
                                     .m_Type = CustomerMasterData::CustomerType::Main,
                                     .m_FavoriteFoodIdList = {2},
                                     .m_CanEntry = true,
                                     .m_HintCount = 2};
    PatientPresenter* view = nullptr;
    Lines events;
    int orders = 0;
    std::vector<OrderData> addOrders;
};
}

TEST_F(Guests, WalkInWaitAndThenAskEveryFrameUntilAnswered)
{
    manager.Add("a", regular, {1}, {});
    Frame();
    EXPECT_EQ(Guest().m_State, State::Entry);
    view->onEntryEnd().Publish();
    // 1.9 seconds fall short of the two. Another 0.2 passes them and asks once, and the empty
    // frame after that asks again, which makes 2.
    Frame(1.9);
    EXPECT_EQ(orders, 0);
    Frame(0.2);
    Frame();
    EXPECT_EQ(orders, 2);

    // An empty dish is refused with an exception, and the guest can still be given a real one.
    // That ends the asking, so the count stays at 2.
    EXPECT_THROW(manager.Order("a", FoodMasterData::Empty()), std::invalid_argument);
    manager.Order("a", Dish(1));
    Frame(1);
    EXPECT_EQ(orders, 2);
    EXPECT_THAT(events, ElementsAre("sat"));
}

TEST_F(Guests, AnUnservedOrderHoldsBackTheBillAndTheNextOrder)
{
    SeatAndServe(Dish(1));
    Frame(2);
    ASSERT_EQ(addOrders.size(), 1);
    manager.AddOrder("a", Dish(1));
    // A minute is far more than the first dish needs, yet the guest stays in Eat and asks for
    // nothing more while the second dish is unserved.
    Frame(60);
    EXPECT_EQ(Guest().m_State, State::Eat);
    EXPECT_EQ(addOrders.size(), 1);

    // Serving starts the second dish. After its five seconds the guest is still in Eat, and one
    // more short frame brings the bill.
    view->onAddOrderClick().Publish();
    Frame(5);
    EXPECT_EQ(Guest().m_State, State::Eat);
    // The request made while the second dish is being eaten is marked as a refill.
    EXPECT_TRUE(addOrders.at(1).m_IsRefill);
    Frame(0.01);
    EXPECT_EQ(Guest().m_State, State::Payment);
    EXPECT_THAT(events, ElementsAre("ate"));
}

TEST_F(Guests, TapsCountOnceAFrameAndAFeverMultipliesThem)
{
    SeatAndServe(Dish(1));
    // Two taps before one frame count as one, and the spare one is not carried into the next
    // frame. No time passes in either, so the whole 1000 comes from a tap.
    view->onEatClick().Publish(1000);
    view->onEatClick().Publish(1000);
    Frame();
    Frame();
    EXPECT_EQ(Eaten(), 1000);

    fever.onEnable().Set(FeverState::Fever);
    // The gain is 3750, which is three times the 1250 made up of the tap and the quarter second.
    view->onEatClick().Publish(1000);
    Frame(0.25);
    EXPECT_EQ(Eaten(), 4750);
}

TEST_F(Guests, AClockSetBackCostsNothing)
{
    manager.AddBackground("a", regular, {1}, {});
    Frame();
    // Going back an hour neither adds to the wait nor undoes it: two seconds later the guest asks
    // once, as usual.
    Frame(-3600);
    Frame(2);
    EXPECT_EQ(orders, 1);

    manager.Order("a", Dish(1));
    view->onOrderClick().Publish();
    Frame(1);
    // The second already eaten is kept. With the 4.5 that follow it makes 5.5, past the five a
    // dish takes, so the bill comes.
    Frame(-3600);
    EXPECT_EQ(Eaten(), 1000);
    Frame(4.5);
    EXPECT_EQ(Guest().m_State, State::Payment);
}

TEST_F(Guests, PayRoundedUpThenTellTheirStoryAndGo)
{
    // The dishes below cost 30 and 45, together 75. Raised by the 10 and 5 percent taken together,
    // that is 86.25, and the guest pays 87.
    facilities.values = {{{FacilityEffect::Coin, 1}, 0.1f}, {{FacilityEffect::Coin, 3}, 0.05f}};
    CustomerPaymentResultData paid;
    manager.onPayment().Subscribe(*this, [&](const CustomerPaymentResultData& payment) { paid = payment; });
    SeatAndServe(Dish(1, FoodType::Ramen, 30));
    ServeMore(Dish(2, FoodType::Rice, 45));
    // Six seconds are enough for two dishes of five seconds, so they are eaten side by side and
    // not one after the other.
    Frame(6);
    view->onPayment().Publish({7, 8});
    EXPECT_EQ(paid, (CustomerPaymentResultData{"a", 3, 87, 6, {1, 2}, {7, 8}}));

    manager.StoryWait({.m_CustomerGuid = "a"});
    // Each tap on the story is passed on, so two taps give two "told" events.
    view->onStory().Publish();
    view->onStory().Publish();
    manager.Leave("a");
    EXPECT_THAT(view->shown, ElementsAre("sit", "order", "food", "more", "favourite", "bill", "story", "leave"));
    // The manager reports "left" when the presenter says the guest is out, not when Leave is
    // called.
    view->onLeave().Publish();
    EXPECT_THAT(events, ElementsAre("ate", "told", "told", "left"));
    // Once the guest is gone the guid is free again. A second Leave is let pass, but asking for
    // the guest's coins throws.
    EXPECT_TRUE(manager.CheckUniqueGuid("a"));
    manager.Leave("a");
    EXPECT_THROW(manager.GetOrderCoin("a"), std::out_of_range);
}

TEST_F(Guests, PickUpWhereTheSaveLeftThem)
{
    // The resumed state can differ from the saved one: Empty and Destroy start again at the door,
    // while Entry skips the walk and sits down. A pending dish counts only if its id is above 0,
    // and the request id decides between "story" and "request".
    const struct
    {
        State saved;
        int pendingFoodId;
        int requestId;
        State resumed;
        Lines shown;
    } cases[] = {
        {State::Empty, 0, 0, State::Entry, {"walk"}},
        {State::Destroy, 0, 0, State::Entry, {"walk"}},
        {State::Entry, 0, 0, State::Sit, {"sit"}},
        {State::Sit, 0, 0, State::Sit, {"sit"}},
        {State::Order, 4, 0, State::Order, {"sit", "order"}},
        {State::Eat, 4, 0, State::Eat, {"food", "sit", "more"}},
        {State::Eat, 0, 0, State::Eat, {"food", "sit"}},
        {State::Eat, -1, 0, State::Eat, {"food", "sit"}},
        {State::Payment, 0, 0, State::Payment, {"sit", "bill"}},
        {State::Story, 0, -1, State::Story, {"sit", "story"}},
        {State::Story, 0, 2, State::Story, {"sit", "request"}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(ToString(each.saved));
        // Each round loads the same guid into the same manager, and Guest() reads the first entry,
        // so the guest of the round before has to be gone.
        manager.Load({{.m_Guid = "a",
                       .m_State = each.saved,
                       .m_OrderFoodList = {{Dish(1), 1000, 5000}},
                       .m_NextFoodData = Dish(each.pendingFoodId),
                       .m_RequestRamenId = each.requestId}},
                     {});
        Frame();
        EXPECT_EQ(Guest().m_State, each.resumed);
        EXPECT_EQ(view->shown, each.shown);
        EXPECT_EQ(Guest().m_NextFoodData.has_value(), each.pendingFoodId > 0);
    }
    // Resuming raises none of the recorded events: a guest put back on a seat is not reported as
    // "sat".
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Guests, ThoseSavedOnTheirWayOutAreHeardLeaving)
{
    // Leave and StoryWait both count as being on the way out, so a and c go within one frame and b
    // remains.
    manager.Load({{.m_Guid = "a", .m_State = State::Leave},
                  {.m_Guid = "b", .m_State = State::Sit},
                  {.m_Guid = "c", .m_State = State::StoryWait}},
                 {});
    Frame();
    EXPECT_THAT(events, ElementsAre("left", "left"));
    ASSERT_EQ(manager.customerDataList().size(), 1);
    EXPECT_EQ(Guest().m_Guid, "b");
}

TEST_F(Guests, AHintOpensEveryFewVisitsAndClosesOnceTapped)
{
    std::vector<bool> open;
    for (int visit = 0; visit < 4; ++visit)
    {
        manager.Add("a", regular, {1}, {});
        Frame();
        open.push_back(view->isHintOpen);
        // The click is published on the visits without a hint too, and must leave it closed.
        view->onHintClick().Publish({});
        EXPECT_FALSE(view->isHintOpen);
        // The next round adds guid "a" again, so the shop is emptied first.
        manager.RemoveAllDebug();
        // The second visit falls in a fever, and does not count.
        fever.onEnable().Set(visit == 0 ? FeverState::Fever : FeverState::Empty);
    }
    // The hint count is 2. Visits 0, 2 and 3 are counted, so the hint opens on the first of them,
    // skips the next and opens on the third.
    EXPECT_THAT(open, ElementsAre(true, false, false, true));

    // After a reset the first counted visit opens the hint, as it did at the start.
    hints.Reset();
    hints.AddCustomerEnterCount(regular, FeverState::Empty);
    EXPECT_TRUE(hints.GetOpenHintState(regular.m_Id));
}
}
