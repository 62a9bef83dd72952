/*
 * Taps, presses and drags at points on one screen and notes which buttons report a click. The
 * screen stacks a fixed button, two overlapping ones in the world, a clipped list and a mask that
 * starts out inactive. TapAt hands over the notes and empties them, so each call is judged by
 * itself.
 */
#include "engine/ui/Button.h"
#include "support/Sandbox.h"

namespace Engine
{
namespace
{
using namespace testing;

struct Taps : Test, Sandbox, Owner
{
    Taps()
        : Sandbox({{"views/Shop.xml", R"(
            <node size="fill">
              <button id="Menu" size="200" anchor="top-left"/>
              <world>
                <button id="Near" size="200" pos="200 100" order="2"/>
                <button id="Far" size="200" pos="300 100" order="1"/>
              </world>
              <scroll size="400">
                <column><button id="Row" size="400 200"/><button id="Low" size="400 900"/></column>
              </scroll>
              <node id="Mask" size="fill" block="true" alpha="0" active="false"/>
            </node>)"}})
    {
        Show("Shop");
        for (const char* name : {"Menu", "Near", "Far", "Row", "Low"})
            Get<Button>(name).onClick().Subscribe(*this, [this, name] { clicked.push_back(name); });
    }

    std::vector<std::string> TapAt(std::initializer_list<Vec2> points)
    {
        for (const Vec2 point : points)
            Click(point);
        Step();
        return std::exchange(clicked, {});
    }

    std::vector<std::string> clicked;
};

TEST_F(Taps, GoToTheInterfaceThenTheNearestInTheWorldButNotToWhatIsClipped)
{
    // At x = 150 Menu lies over Near, and at 250 Near's higher order beats Far. Low reaches down
    // past 1300, but the scroll view ends at 1160, so the last tap hits nothing.
    EXPECT_THAT(TapAt({{150, 100}, {250, 100}, {350, 100}, {540, 1100}, {540, 1300}}),
                ElementsAre("Menu", "Near", "Far", "Low"));
    // A disabled button still takes the tap, so Near behind it stays silent.
    Get<Button>("Menu").SetInteractable(false);
    EXPECT_THAT(TapAt({{150, 100}}), IsEmpty());
    runtime.stage.SetWindowSize({360, 640});
    // The window is a third of the design size, so 120, 30 means 360, 90, which lies in Far and
    // outside Near.
    EXPECT_THAT(TapAt({{120, 30}}), ElementsAre("Far"));
}

TEST_F(Taps, AMaskBlocksTheVeryNextOneAndAPressAlreadyDown)
{
    Get<Button>("Menu").onClick().Subscribe(*this, [this] { Get("Mask").SetActive(true); });
    Send({Kind::PointerDown, 1, {350, 100}});
    // The mask comes up during the first tap and stops the second before a step has run.
    EXPECT_THAT(TapAt({{50, 50}, {50, 50}}), ElementsAre("Menu"));
    Send({Kind::PointerUp, 1, {350, 100}});
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(Taps, PassThroughAMaskToOneNodeAlone)
{
    Get("Mask").SetActive(true);
    Get("Mask").tapsPassTo = Get("Far");
    // Near lies in front at the second point, yet the mask passes the tap to Far.
    EXPECT_THAT(TapAt({{50, 50}, {250, 100}}), ElementsAre("Far"));
    Get("Far").Destroy();
    EXPECT_THAT(TapAt({{250, 100}}), IsEmpty());
}

TEST_F(Taps, SurviveAWobbleButNotADragASlideOffOrALostPointer)
{
    Drag({540, 800}, {540, 860});
    Drag({50, 50}, {50, 400});
    Send({Kind::PointerDown, 0, {50, 50}});
    Send({Kind::PointerCancel, 0, {50, 50}});
    EXPECT_THAT(clicked, IsEmpty());

    // Lets the list settle after the long drag. The next one moves 15 pixels, which still counts
    // as a tap.
    Wait(1);
    Drag({540, 800}, {540, 815});
    Drag({1, 1}, {2, 2});
    EXPECT_THAT(clicked, ElementsAre("Row", "Menu"));
}
}
}
