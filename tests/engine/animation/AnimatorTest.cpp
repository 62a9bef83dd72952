/*
 * Runs animations on a small view with a button, Lamp, and a sprite, Flame, that has an animator
 * of its own. The lamp's animator loops Sway by default, and Light plays once and leads back to
 * it. Tests move time with Wait and read the resulting poses, tints and sprites.
 */
#include "engine/animation/Animator.h"

#include "engine/core/ContentError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/Sandbox.h"

namespace Engine
{
namespace
{
using namespace testing;

struct Animating : Test, Sandbox
{
    Animating()
        : Sandbox({{"views/Lamp.xml", R"(
                      <button size="100" animator="Lamp"><sprite id="Flame" pos="10 0" animator="Spin"/></button>)"},
                   {"animations/Lamp.xml", R"(
                      <animator default="Sway">
                        <state name="Sway" length="1" loop="true">
                          <track node="Flame" pos="0: 0 0; 1: 100 0"/>
                          <track scale="1" alpha="1"/>
                        </state>
                        <state name="Light" length="0.5" next="Sway">
                          <track active="true" color="0: #ff000000; 0.25: #ff0000"/>
                          <track node="Flame" sprite="0: Ui/StarOff; 0.25: Ui/StarOn"/>
                        </state>
                      </animator>)"}})
    {
    }

    Node& lamp = Show("Lamp");
    Node& flame = Get("Flame");
    Animator& animator = lamp.As<Animator>();
};

TEST_F(Animating, ALoopAddsToThePlacementAndItsTimeRunsOn)
{
    animator.speed = 2;
    Wait(0.75f);
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 0.001f);
    // At double speed 0.75 s is one and a half loops, so the track adds 50 to the sprite's own 10;
    // 540 is the lamp's centre.
    EXPECT_NEAR(flame.ScreenPosition().x, 540 + 10 + 50, 0.1f);
}

TEST_F(Animating, PlayTakesTheFirstPoseAtOnceAndUndoesOnlyItsOwn)
{
    Wait(0.5f);
    animator.Play("Light");
    EXPECT_EQ(animator.NormalizedTime(), 0);
    // Light does not move Flame, so the offset from Sway is taken back, while the rotation from
    // Flame's own animator stays.
    EXPECT_EQ(flame.pose.offset, Vec2{});
    EXPECT_GT(flame.pose.rotation, 0);
    EXPECT_EQ(flame.As<Image>().GetSprite()->Name(), "Ui/StarOff");
    Wait(0.4f);
    EXPECT_EQ(lamp.ShownTint(), (Color{1, 0, 0}));

    // Brings the time to 0.6 s, past Light's 0.5, so Sway follows. The tint is undone but the
    // changed sprite stays.
    Wait(0.2f);
    EXPECT_EQ(animator.StateName(), "Sway");
    EXPECT_EQ(lamp.ShownTint(), Color{});
    EXPECT_EQ(flame.As<Image>().GetSprite()->Name(), "Ui/StarOn");
    EXPECT_THROW(animator.Play("Dance"), ContentError);
}

TEST_F(Animating, AHiddenOneHasEndedAndStartsFromItsDefaultWhenShown)
{
    animator.Play("Light");
    lamp.SetActive(false);
    EXPECT_TRUE(animator.HasEnded());
    lamp.SetActive(true);
    EXPECT_EQ(animator.StateName(), "Sway");
    EXPECT_FALSE(animator.HasEnded());

    lamp.SetActive(false);
    animator.Play("Light");
    EXPECT_TRUE(lamp.IsActive()) << "shown by its own track";
}

TEST_F(Animating, AnAnimatedButtonStillDipsAndDims)
{
    // Sway holds the lamp's scale and alpha at 1; the button's dip and dimming must still show on
    // top of that.
    Send({InputEvent::Kind::PointerDown, 0, designSize / 2});
    EXPECT_LT(lamp.ScreenRect().width, 100);
    lamp.As<Button>().SetInteractable(false);
    animator.Play("Sway");
    EXPECT_LT(lamp.ShownTint().g, 1);
}
}
}
