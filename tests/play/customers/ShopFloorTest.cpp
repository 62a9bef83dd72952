/*
 * Plays the shop floor with real guests: how they walk, sit, order, pay and leave, and what can be
 * tapped meanwhile. The fixture prepares a save with all seats and two dishes, tests put guests
 * into it in chosen states with Seat, and Open then starts the shop from it. ServeEveryone taps
 * until the floor is clear, after which stock and coins are compared with the untouched save.
 * Other tests check the screen at each step, for drawing order, distance from the furniture and
 * tap targets.
 */
#include "engine/ui/Image.h"
#include "play/ShopTest.h"

#include <set>

namespace Kettlemoor
{
namespace
{
using Engine::Rect;
using State = CustomerData::State;

constexpr int s_SeatCount = 12;
constexpr int s_Portions = 40;

// Where a figure is drawn, near enough.
Rect BodyAt(Vec2 feet)
{
    // The feet are the middle of the lower edge: feet at 500, 900 give a box from 460, 720 to 540,
    // 900.
    return Rect::At(feet - Vec2{40, 180}, {80, 180});
}

bool Overlap(const Rect& a, const Rect& b)
{
    const Rect shared = a.Intersection(b);
    // Figures may touch or share a narrow strip; it counts from more than 12 in both directions.
    return shared.width > 12 && shared.height > 12;
}

// A shop with every seat and two dishes in stock, into which nobody comes uninvited.
struct ShopFloor : ShopTest
{
    // The master data is a member and so is loaded before this body runs, although it is declared
    // at the end.
    ShopFloor()
    {
        fps = 10;
        save.m_CustomerControllData.m_SpanTime = 1e6f;
        for (FacilityData& facility : save.m_FacilityDataList)
            facility.m_Enable |= facility.m_Effect == FacilityEffect::CustomerSeat;
        // Slot 0 holds the first food and slot 1 the second, so PriceOf and Sold can use one index
        // for both.
        for (const int slot : {0, 1})
        {
            save.m_FoodStockList[slot].SetFoodData(master.m_FoodDataList[slot]);
            save.m_FoodStockList[slot].m_Count = s_Portions;
        }
    }

    // Puts a walk-in in the save, with the stock, the seat and the reservations as they would be.
    CustomerData& Seat(int seat, State state, bool hasOrdered = false)
    {
        CustomerData guest{.m_Guid = std::to_string(seat), .m_State = state, .m_Data = WalkIn(), .m_SeatData = {seat}};
        save.m_SeatDataList[seat - 1].m_CustomerId = guest.m_Guid;
        if (state >= State::Eat)
            guest.m_OrderFoodList = {{master.m_FoodDataList[0], 0, 20'000}};
        if (state >= State::Payment)
            save.m_SeatDataList[seat - 1].m_DishCount = 3;
        if (hasOrdered)
            guest.m_NextFoodData = save.m_ReservedFoodData.m_foodList.emplace_back(master.m_FoodDataList[1]);
        return save.m_CustomerDataList.emplace_back(guest);
    }

    void SeatWithStory(int seat)
    {
        const StoryTriggerData& story = master.m_StoryTriggerDataList.front();
        CustomerData& guest = Seat(seat, State::Story);
        guest.m_TalkData = {story.m_CharacterId, guest.m_Guid, story.m_TalkId};
        guest.m_RequestRamenId = -1;
    }

    const CustomerMasterData& WalkIn() const
    {
        // Takes the first of the type, so the guests made from it are all of one kind. There must
        // be at least one.
        return *std::ranges::find(master.m_CustomerDataList, CustomerMasterData::CustomerType::Mob,
                                  &CustomerMasterData::m_Type);
    }

    // Null when nothing of that name is shown, so it also serves as a test for visibility.
    Node* First(const std::string& name)
    {
        const std::vector<Node*> found = Shown(name);
        return found.empty() ? nullptr : found.front();
    }

    // Taps whatever asks for it, each in its very middle, until the shop is empty and clean.
    void ServeEveryone()
    {
        // WaitUntil calls this again and again, and the tapping happens as a side effect of the
        // check.
        const auto isCleared = [this] {
            for (int seat = 1; seat <= s_SeatCount; ++seat)
                for (const char* name : {"Guest{}/m_Order", "Guest{}/m_Payment", "Dishes{}"})
                    if (Node* const node = First(fmt::format(fmt::runtime(name), seat)))
                        driver->Tap(node->ScreenRect().Center());
            // The sink is emptied once it is full.
            if (shop().dishWash.dishWashData().m_DishCount == shop().dishWash.maxWash())
                driver->Tap("Sink");
            return shop().seatManager.GetFreeSheetCount() == s_SeatCount;
        };
        ASSERT_TRUE(driver->WaitUntil(isCleared, 60));
        // For the last coins to land.
        driver->Wait(4);
    }

    int PriceOf(int slot) const { return master.m_FoodDataList[slot].m_Cost + master.m_FoodDataList[slot].m_Revenue; }
    int Sold(int slot) { return s_Portions - shop().foodStocker.stockList()[slot].m_Count; }
    // Counts from the save the shop was opened with, which stays unchanged, so the sum also holds
    // across a restart.
    int Takings() { return shop().saveDataManager.Gather().m_PlayerData.m_Coin - save.m_PlayerData.m_Coin; }

    // Whoever is lower on the screen must be drawn in front, and feet stay off the furniture.
    void CheckStep(Node& walker, int seat)
    {
        const Vec2 feet = walker.ScreenPosition();
        SCOPED_TRACE(fmt::format("seat {}, at {:.0f} {:.0f}", seat, feet.x, feet.y));
        const auto checkOrder = [&](Node& other, const Rect& drawn) {
            const float ahead = feet.y - other.ScreenPosition().y;
            // Figures within 30 of the same height may be drawn either way, which also skips the
            // walker itself, at 0. With feet at 900 and another's at 850, ahead is 50 and the
            // walker needs the higher order.
            if (Overlap(BodyAt(feet), drawn) && std::abs(ahead) > 30)
                EXPECT_EQ(walker.sortingOrder > other.sortingOrder, ahead > 0) << other.Source().where;
        };
        for (Node* guest : Guests())
            checkOrder(*guest, BodyAt(guest->ScreenPosition()));

        const Vec2 ownStool = shop().seatObjects.GetSitPoint({seat})->ScreenPosition();
        Drive::ForEachShown(shop().facilityObjects.GetNode(), [&](Node& thing) {
            const std::string_view sprite = thing.Source().Text("src");
            const Vec2 base = thing.ScreenPosition();
            // The floor is seen at half its depth.
            const float distance = ((feet - base) * Vec2{1, 2}).Length();
            if (sprite.ends_with("Table"))
            {
                EXPECT_GT(distance, 150);
                checkOrder(thing, Rect::At(base - Vec2{160, 150}, {320, 200}));
            }
            else if (sprite.starts_with("Shop/Stool") && (base - ownStool).Length() > 1)
                EXPECT_GT(distance, 60);
        });
    }

    std::vector<Node*> Guests()
    {
        std::vector<Node*> guests;
        for (const auto& guest : shop().playArea.customer().Children())
            guests.push_back(guest.get());
        return guests;
    }

    const MasterData master = MasterData::Load(assets);
};
}

TEST_F(ShopFloor, TwelveGuestsWalkInDinePayAndLeave)
{
    for (int seat = 1; seat <= s_SeatCount; ++seat)
        Seat(seat, State::Empty);
    Open();
    ServeEveryone();
    // A guest may order more than once, so twelve is the least that can be sold.
    EXPECT_GE(Sold(0) + Sold(1), s_SeatCount);
    EXPECT_EQ(Takings(), Sold(0) * PriceOf(0) + Sold(1) * PriceOf(1));
    EXPECT_TRUE(Guests().empty());
}

TEST_F(ShopFloor, ThreeWalkInsOfAKindDoNotLookAlike)
{
    for (const int seat : {1, 2, 3})
        Seat(seat, State::Payment);
    Open();
    // Sprites are compared by address, so three different heads make three entries.
    std::set<const Engine::Sprite*> heads;
    for (Node* guest : Guests())
        heads.insert(guest->Get("Calm").As<Engine::Image>().GetSprite());
    EXPECT_EQ(heads.size(), 3u);
}

TEST_F(ShopFloor, EveryRouteKeepsClearAndInOrderBothWays)
{
    for (int seat = 1; seat <= s_SeatCount; ++seat)
        Seat(seat, State::Payment);
    Open();
    for (int seat = 1; seat <= s_SeatCount; ++seat)
    {
        const std::string name = fmt::format("Guest{}", seat);
        shop().customerManager.Leave(std::to_string(seat));
        // Follows the guest until the node is gone. The other seats stay taken, so the route is
        // checked against a full shop.
        for (; Node* const walker = First(name); driver->Step())
            CheckStep(*walker, seat);

        shop().customerManager.Add(name, WalkIn(), {seat}, {});
        // Steps once before the first look, so that the new guest has a node, and follows it until
        // its TapArea is shown.
        for (driver->Step(); !First(name + "/TapArea"); driver->Step())
            CheckStep(*First(name), seat);
    }
}

TEST_F(ShopFloor, InAFullShopNoBubbleHidesAnythingAndEverythingTakesItsTap)
{
    for (int seat = 1; seat <= s_SeatCount; ++seat)
        Seat(seat, State::Payment);
    Open();
    const auto receiverOf = [this](Node& node) {
        return driver->Runtime().input.TapReceiverAt(node.ScreenRect().Center());
    };
    for (int seat = 1; seat <= s_SeatCount; ++seat)
    {
        Node& guest = *First(fmt::format("Guest{}", seat));
        Node& bubble = guest.Get("m_Payment");
        Node& pile = *First(fmt::format("Dishes{}", seat));
        // A bubble passes its tap on to its guest, while a pile takes its own.
        EXPECT_EQ(receiverOf(bubble), &guest) << seat;
        EXPECT_EQ(receiverOf(guest.Get("TapArea")), &guest) << seat;
        EXPECT_EQ(receiverOf(pile), &pile) << seat;
        for (Node* other : Guests())
        {
            const Rect otherBubble = other->Get("m_Payment").ScreenRect();
            // This includes the guest's own bubble, whereas the check below lets a bubble cover
            // its own guest.
            EXPECT_FALSE(Overlap(otherBubble, pile.ScreenRect())) << other->Name() << " over pile " << seat;
            if (other != &guest)
                EXPECT_FALSE(Overlap(otherBubble, bubble.ScreenRect()) ||
                             Overlap(otherBubble, BodyAt(guest.ScreenPosition())))
                    << other->Name() << " over guest " << seat;
        }
    }
}

TEST_F(ShopFloor, ARestartInAnyStateLosesNoSeatPortionOrCoin)
{
    // Seats 3 and 5 also have a dish reserved, so the restart must bring back reservations along
    // with guests.
    Seat(1, State::Empty);
    Seat(2, State::Sit);
    Seat(3, State::Order, true);
    Seat(4, State::Eat);
    Seat(5, State::Eat, true);
    Seat(6, State::Payment);
    Seat(7, State::Payment);
    Seat(8, State::StoryWait);
    SeatWithStory(9);
    Open();
    // One is saved on the way out, with the coins still in the air.
    driver->Tap("Guest7");
    Restart();
    WaitForShop();

    EXPECT_TRUE(First("Guest9/m_Story"));
    // Serving does not get rid of a guest with a story, so this one is sent off or the shop would
    // not empty.
    shop().customerManager.Leave("9");
    ServeEveryone();
    // Those in seats 4 to 7 had been served before the first save.
    EXPECT_EQ(Takings(), (Sold(0) + 4) * PriceOf(0) + Sold(1) * PriceOf(1));
    EXPECT_TRUE(shop().customerFoodSelector.reservedFoodData().m_foodList.empty());
}

TEST_F(ShopFloor, AHintIsTappedOnceAndAnEatingGuestCanBeHurried)
{
    Seat(1, State::Order, true).m_NeedFoodData = {.m_FoodId = 5, .m_NeedLevel = 2, .m_IsView = true};
    save.m_CustomerHintControllDataList = {{.m_CustomerID = WalkIn().m_Id, .m_OpenHint = true, .m_HintCount = 3}};
    Open();
    EXPECT_FALSE(First("Guest1/m_HintParent"));
    // The first tap serves the waiting dish, the second hurries the guest who is now eating it.
    driver->Tap("Guest1");
    driver->Tap("Guest1");
    EXPECT_GE(shop().customerManager.customerDataList().at(0).m_OrderFoodList.at(0).m_EatTime, 1000);

    driver->Tap("Guest1/m_HintParent");
    EXPECT_FALSE(First("Guest1/m_HintParent"));
    EXPECT_TRUE(driver->WaitUntil([this] { return driver->Dialog() == static_cast<int>(ModalIndex::Hint); }, 2));
}

TEST_F(ShopFloor, PassersByComeAndGo)
{
    // Replaces the constructor's 10, and has to come before Open to take effect.
    fps = 3;
    Open();
    const Node& street = shop().passersby.GetNode().Get("m_Area");
    ASSERT_TRUE(driver->WaitUntil([&] { return !street.Children().empty(); }, 30));
    // A handle turns false once its node is gone, which a plain pointer could not tell.
    const Handle<Node> first = *street.Children().front();
    EXPECT_TRUE(driver->WaitUntil([&] { return !first; }, 60));
}

TEST_F(ShopFloor, AFeverHoldsTheDoorWhisksTheDishesAwayAndPutsOffStories)
{
    SeatWithStory(1);
    Open();
    shop().fever.StartFever();
    ASSERT_TRUE(driver->WaitUntil([this] { return shop().fever.IsFever(); }, 5));
    driver->Wait(1);
    const Animator& door = First("m_Door")->As<Animator>();
    EXPECT_EQ(door.StateName(), "DoorLStill2");
    EXPECT_FALSE(First("Dishes1") || First("Guest1/m_Story"));
    // The story is put off, not lost: a tap during the fever leaves the guest's state as it was.
    driver->Tap(First("Guest1/TapArea")->ScreenRect().Center());
    EXPECT_EQ(shop().customerManager.customerDataList().at(0).m_State, State::Story);

    ASSERT_TRUE(driver->WaitUntil([this] { return !shop().fever.IsFever(); }, 120));
    // The door reacts a frame after the fever has ended.
    driver->Step();
    EXPECT_EQ(door.StateName(), "DoorLClose");
    EXPECT_TRUE(First("Guest1/m_Story"));
}
}
