/*
 * Opens and closes dialogs in a whole scene, through the changer, the Back key and taps, and then
 * looks at what the player would meet: which controls can be tapped, how a view is tinted and
 * scaled, and what the backdrop counts. Open and Back wait half a second, so a test sees the state
 * after the animation. A test that wants the state in between pushes on the changer itself and
 * steps a few frames or none.
 */
#include "framework/SceneFixture.h"
#include "framework/masks/ModalMaskController.h"

namespace Pendral
{
namespace
{
using namespace testing;

struct Dialogs : SceneFixture
{
    void Open(int index)
    {
        common().modalChanger.Push(index);
        Wait(0.5f);
    }

    void Back()
    {
        Press(Engine::Key::Back);
        Wait(0.5f);
    }

    int Active() { return common().modalChanger.activeIndex().value; }
    ModalMaskController& backdrop() { return runtime.services.Get<ModalMaskController>(); }
};

TEST_F(Dialogs, StackOverOneBackdropAndCloseOneAtATime)
{
    Open(1);
    EXPECT_FALSE(CanTap("Shop"));
    common().modalChanger.Push(2);
    Step(5);
    EXPECT_EQ(Get("Backdrop").pose.alpha, 1);
    EXPECT_LT(Get("Second/Window").pose.scale.x, 1);
    // Dialog 2 is still growing, so the wait inside Back only lets it finish opening. It is the
    // next Back that closes it.
    Back();
    EXPECT_EQ(Active(), 2) << "the key is off while a dialog opens";
    EXPECT_FALSE(CanTap("First/m_CloseButton"));
    EXPECT_LT(Get("First").ShownTint().r, 1);

    Back();
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(common().scene.Find("Second"), nullptr);
    EXPECT_EQ(Get("First").ShownTint(), Engine::Color());
    EXPECT_FALSE(CanTap("Shop"));

    Tap("First/m_CloseButton");
    Step();
    EXPECT_THAT(runtime.mixer.Playing(), Contains("SE_Click"));
    Wait(0.5f);
    EXPECT_EQ(Active(), -1);
    EXPECT_FALSE(Get("First").IsActive());
    EXPECT_TRUE(CanTap("Shop"));
}

TEST_F(Dialogs, AKeptViewComesToTheFrontWhenItOpensAgain)
{
    Open(1);
    // First is closed but stays in the scene, so Second comes after it, and opening First again
    // has to bring it forward.
    Back();
    Open(2);
    Open(1);
    EXPECT_FALSE(CanTap("Second/m_CloseButton"));
    EXPECT_TRUE(CanTap("First/m_CloseButton"));
}

TEST_F(Dialogs, ThePopsMaskStopsASecondTapInTheSameFrame)
{
    Open(1);
    Open(2);
    int clicks = 0;
    Owner listener;
    Get<ButtonBase>("Second/m_CloseButton").onClick().Subscribe(listener, [&] { ++clicks; });
    Click(Get("Second/m_CloseButton").ScreenRect().Center());
    Tap("Second/m_CloseButton");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Dialogs, TheCountIsTheScenesAndCannotGoAstray)
{
    Open(1);
    common().modalChanger.Push(2);
    Reload();
    EXPECT_EQ(backdrop().modalCounter(), 0);

    Open(1);
    Back();
    // Back has already closed First, so this closes it a second time. Were the count lowered
    // again, to -1, dialog 2 would bring it only to 0.
    Get<NoticeView>("First").Close().Forget();
    Wait(0.5f);
    Open(2);
    EXPECT_EQ(backdrop().modalCounter(), 1);
    Back();
    EXPECT_TRUE(CanTap("Shop"));
}

TEST_F(Dialogs, OneThatFailsToOpenLeavesTheSceneUsable)
{
    Open(3);
    Wait(0.5f);
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_FALSE(Get("Broken").IsActive());
    EXPECT_TRUE(CanTap("Shop"));
    Open(1);
    EXPECT_EQ(Active(), 1);
}
}
}
