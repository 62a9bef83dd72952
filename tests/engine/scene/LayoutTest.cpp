/*
 * Builds small views from markup and checks where their nodes end up. Positions are current as
 * soon as they are read, so a test may change a node and look at its neighbour without a step in
 * between. Design space is 1080 by 1920 from the top left corner, while world space starts in the
 * middle with y upwards.
 */
#include "support/Sandbox.h"

namespace Engine
{
namespace
{
using namespace testing;

std::array<int, 4> PlaceOf(Node& node)
{
    const Rect rect = node.ScreenRect();
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)};
}

TEST(Layout, PlacesANodeByItsBox)
{
    // The parent is 400 square. In the row, 400 - 60 - 2 * 20 leaves 300 for two fills, so the
    // last starts at 60 + 20 + 150 + 20 = 250. In the column the inactive node takes neither space
    // nor gap, which puts the last at 50 + 10 = 60. The grid's cells are (400 - 20) / 2 = 190
    // wide, so the second column starts at 210.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {R"(<node id="It" size="100 50" anchor="bottom-right" margin="10" pos="-5 0"/>)", {285, 340, 100, 50}},
        {R"(<node id="It" size="100" anchor="top" pivot="center" scale="2"/>)", {100, -100, 200, 200}},
        {R"(<node id="It" padding="10 20"><node size="50"/><node size="500" float="true"/></node>)",
         {155, 165, 90, 70}},
        {R"(<row size="fill" gap="20"><node size="60"/><node size="fill"/><node id="It" size="fill 40"/></row>)",
         {250, 180, 150, 40}},
        {R"(<column size="fill" align="end" justify="start" gap="10">
              <node size="50"/><node size="50" active="false"/><node id="It" size="50"/></column>)",
         {350, 60, 50, 50}},
        {R"(<grid size="fill auto" anchor="top" columns="2" gap="20"><node id="It" size="fill 50" repeat="4"/></grid>)",
         {210, 70, 190, 50}},
        {R"(<row anchor="top-left"><node size="80"/><node id="It" size="10 fill"/></row>)", {80, 0, 10, 80}},
        {R"(<node size="fill" padding="50" active="false"><node id="It" size="fill"/></node>)", {50, 50, 300, 300}},
    };
    for (const auto& [content, place] : cases)
    {
        Sandbox box({{"views/Case.xml", R"(<node size="400" anchor="top-left">)" + content + "</node>"}});
        EXPECT_EQ(PlaceOf(*box.Show("Case").FindAll("It").back()), place) << content;
    }
}

TEST(Layout, FollowsChangesAtOnce)
{
    Sandbox box(
        {{"views/Line.xml", R"(<row anchor="top-left"><node id="A" size="50"/><node id="B" size="50"/></row>)"}});
    box.Show("Line");
    box.Step();
    box.Get("A").SetActive(false);
    EXPECT_EQ(PlaceOf(box.Get("B"))[0], 0);
    box.Get("A").SetSize({70, 50});
    box.Get("A").SetActive(true);
    EXPECT_EQ(PlaceOf(box.Get("B"))[0], 70);
    // 540 pixels across show 1080, so 2000 down would show 4000. Capped at 2400, the extra 480 is
    // split and the top lies at -240.
    box.runtime.stage.SetWindowSize({540, 2000});
    EXPECT_EQ(PlaceOf(box.Get("B"))[1], -240) << "a tall window shows up to 2400 design pixels";
}

TEST(Layout, ATextInARowWrapsToWhatTheIconLeaves)
{
    Sandbox box({{"views/Line.xml", R"(<row size="400 auto" anchor="top-left">
        <label id="Text" text="Cold hands come in now" text-align="left"/><node size="200 10"/></row>)"}});
    EXPECT_LE(box.Show("Line").Get("Text").Size().x, 200);
}

TEST(Layout, WorldUnitsAreAHundredPixelsUpFromTheMiddle)
{
    Sandbox box(
        {{"views/Room.xml", R"(<world><node scale="2" size="0"><sprite id="Guest" pos="320 430"/></node></world>)"}});
    Node& guest = box.Show("Room").Get("Guest");
    // 320 * 2 = 640 is 100 right of 540, and 430 * 2 = 860 is 100 above 960, one unit each way.
    EXPECT_EQ(guest.WorldPosition(), (Vec2{1, 1}));
    guest.SetWorldPosition({-2, -3});
    EXPECT_EQ(guest.ScreenPosition(), (Vec2{340, 1260}));
}
}
}
