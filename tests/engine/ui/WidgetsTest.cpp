/*
 * Drives scroll views, a pager and form controls with simulated touches, wheel turns and text, and
 * checks the values they end on. Waiting lets motion play out, so a check right after a drag can
 * see a widget in mid-movement and one after a wait sees it at rest. Listeners are attached once
 * the view is shown and hear just the changes that follow.
 */
#include "engine/scene/Prototype.h"
#include "engine/ui/Button.h"
#include "engine/ui/NumberField.h"
#include "engine/ui/Pager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/Sandbox.h"

namespace Engine
{
namespace
{
using namespace testing;

constexpr Vec2 s_Middle = designSize / 2;

struct Scrolling : Test, Sandbox
{
    Scrolling()
        : Sandbox({{"views/Book.xml", R"(
            <node>
              <scroll id="List" size="400"><column id="Rows"/></scroll>
              <prototype id="Row"><button size="400 200"/></prototype>
            </node>)"}})
    {
    }

    void AddRows(int count)
    {
        for (; count > 0; --count)
            Get<Prototype>("Row").Copy(Get("Rows"));
    }

    // Initialised before the list, which can be found once the book is shown.
    Node& book = Show("Book");
    ScrollView& list = Get<ScrollView>("List");
};

TEST_F(Scrolling, FollowsTheFingerCoastsAndSpringsBack)
{
    AddRows(12);
    Drag(s_Middle, s_Middle - Vec2{0, 300}, 30);
    Wait(1);
    EXPECT_NEAR(list.Offset(), 300, 1);
    Drag(s_Middle, s_Middle - Vec2{0, 300});
    Wait(2);
    // The two drags account for 600 by themselves, so the rest must come from coasting.
    EXPECT_GT(list.Offset(), 900);

    Send({.kind = Kind::Wheel, .position = s_Middle, .wheel = 50});
    EXPECT_EQ(list.Offset(), 0);
    Drag(s_Middle, s_Middle + Vec2{0, 300});
    EXPECT_LT(list.Offset(), 0);
    Wait(1);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
}

TEST_F(Scrolling, ATouchStopsAListInFlightAndTapsNoRow)
{
    AddRows(40);
    Owner listener;
    int clicks = 0;
    for (const auto& row : Get("Rows").Children())
        row->As<Button>().onClick().Subscribe(listener, [&clicks] { ++clicks; });

    Drag(s_Middle, s_Middle - Vec2{0, 300});
    // This touch lands on a moving list, so it stops the list and is used up. The same touch on
    // the resting list clicks a row.
    Tap("List");
    const float caughtAt = list.Offset();
    Wait(1);
    EXPECT_EQ(list.Offset(), caughtAt);
    EXPECT_EQ(clicks, 0);
    Tap("List");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, TakesAPositionWhileHiddenAndEmptyOrBeyondTheEnd)
{
    book.SetActive(false);
    list.SetVerticalNormalizedPosition(0.25f);
    Step();
    AddRows(7);
    book.SetActive(true);
    Step();
    // Seven rows of 200 in a view of 400 leave 1000 to scroll. Position 1 is the top, so 0.25
    // means (1 - 0.25) * 1000 = 750, and -0.5 below gives 1500 without being held at the end.
    EXPECT_EQ(list.Offset(), 750);

    list.SetVerticalNormalizedPosition(-0.5f);
    EXPECT_EQ(list.Offset(), 1500);
}

TEST(Pager, TurnsOnASwipeAndStopsAtItsLastShownPage)
{
    Sandbox box({{"views/Album.xml", R"(
        <pager size="600"><node><node id="Page{i}" repeat="3"/><node active="false"/></node></pager>)"}});
    Pager& pager = box.Show("Album").As<Pager>();
    Owner owner;
    std::vector<int> pages;
    pager.onPageChanged().Subscribe(owner, [&](int page) { pages.push_back(page); });
    for (const float swipe : {-40.f, -200.f, -200.f, -200.f, 200.f})
    {
        box.Drag(s_Middle, s_Middle + Vec2{swipe, 0});
        box.Wait(1);
    }
    // The swipe of 40 pixels is too short and the fourth finds no further shown page, so neither
    // reports. Pages count from 0 but the ids from 1, so page 1 is the node Page2.
    EXPECT_THAT(pages, ElementsAre(1, 2, 1));
    EXPECT_EQ(box.Get("Page2").ScreenRect(), pager.GetNode().ScreenRect());
}

TEST(Toggle, InAGroupExactlyOneStaysOn)
{
    Sandbox box({{"views/Tabs.xml", R"(<row toggle-group="true"><switch id="A" on="true"/><switch id="B"/></row>)"}});
    box.Show("Tabs");
    Owner owner;
    std::string changes;
    box.Get<Toggle>("A").onValueChanged().Subscribe(owner, [&](bool on) { changes += on ? "A" : "a"; });
    box.Get<Toggle>("B").onValueChanged().Subscribe(owner, [&](bool on) { changes += on ? "B" : "b"; });
    box.Tap("B");
    box.Tap("B");
    EXPECT_TRUE(box.Get("B/On").IsActive() && box.Get("A/Off").IsActive());
    box.Get<Toggle>("A").SetOn(true);
    EXPECT_FALSE(box.Get<Toggle>("B").IsOn());
    // The toggle that gives way reports before the one taking over, and the second tap on B
    // changes nothing.
    EXPECT_EQ(changes, "aBbA");
}

TEST(Slider, PicksWholeValuesWithinItsRange)
{
    Sandbox box({{"views/Speed.xml", R"(
        <slider size="400 100" min="1" max="5" whole="true"><node id="Handle" size="40"/></slider>)"}});
    const Slider& slider = box.Show("Speed").As<Slider>();
    // Values lie 100 apart, with 1 at -200, so -110 is 1.9 and goes to 2.
    box.Click(s_Middle + Vec2{-110, 0});
    box.Step();
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_EQ(box.Get("Handle").ScreenPosition(), (s_Middle + Vec2{-100, 0}));
    box.Drag(s_Middle, s_Middle + Vec2{500, 300});
    EXPECT_EQ(slider.Value(), 5);
}

TEST(NumberField, TakesDigitsOnceTapped)
{
    Sandbox box({{"views/Coins.xml", R"(<field size="400 100"><label id="Text" text="7"/></field>)"}});
    const NumberField& field = box.Show("Coins").As<NumberField>();
    box.Send({.kind = Sandbox::Kind::Text, .text = "1"});
    EXPECT_EQ(field.Value(), 7);
    box.Tap("Coins");
    box.Send({.kind = Sandbox::Kind::Text, .text = "-1x2-3"});
    box.Press(Key::Backspace);
    // The typed text replaces the 7. The x and the second minus are dropped, leaving -123, and the
    // backspace takes the 3.
    EXPECT_EQ(field.Value(), -12);
    box.Tap("Coins");
    box.Send({.kind = Sandbox::Kind::Text, .text = "99999999999"});
    EXPECT_EQ(field.Value(), 0) << "too large for a number";
}
}
}
