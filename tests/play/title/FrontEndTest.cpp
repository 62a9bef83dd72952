/*
 * Checks the share dialog, the error dialog and the credits by tapping through the running game
 * and reading back what is on the screen or the disk. Errors are provoked by filling the disk and
 * then sharing a picture or leaving the game. ExpectError compares the message and closes the
 * dialog, so that the next error can be awaited.
 */
#include "engine/platform/ImageFiles.h"
#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
struct FrontEnd : ShopTest
{
    void ExpectError(std::string_view key)
    {
        ASSERT_TRUE(WaitForDialog(ModalIndex::Error));
        EXPECT_EQ(Root().Get("ErrorModalView/m_Info").As<Label>().Text(), driver->Runtime().strings.Get("UI", key));
        Tap("ErrorModalView/m_YesButton");
        EXPECT_TRUE(WaitForDialog(-1));
    }

    const std::string picture = folder.Path("cache/shared_img.png");
};
}

TEST_F(FrontEnd, TheSharedPictureIsOfTheShopAlone)
{
    Open();
    Tap("m_ShareButton");
    Until("m_NoButton");
    driver->Press(Engine::Key::Back);
    Tap("m_ShareButton");
    EXPECT_FALSE(Engine::Files::Exists(picture));

    Tap("SnsShareModalView/m_YesButton");
    ASSERT_TRUE(driver->WaitUntil([&] { return Engine::Files::Exists(picture); }, 3));
    driver->Wait(0.5f);
    EXPECT_EQ(driver->Dialog(), -1);

    // The shop moves a little, but a dialog or its shade would change every pixel.
    const Engine::Bitmap shop = driver->Runtime().CaptureScreen();
    const Engine::Bitmap shared = Engine::ReadPng(picture);
    // The loop below reads both pictures with one index, so their sizes must agree first.
    ASSERT_EQ(shared.pixels.size(), shop.pixels.size());
    std::size_t same = 0;
    for (std::size_t index = 0; index < shop.pixels.size(); ++index)
        same += shared.pixels[index] == shop.pixels[index];
    // Of 1000 pixels at least 901 must be the same.
    EXPECT_GT(same, shop.pixels.size() * 9 / 10);
}

TEST_F(FrontEnd, AFullDiskIsReportedForAPictureAndForASave)
{
    Open();
    Tap("m_ShareButton");
    driver->SetDiskFull(true);
    Tap("SnsShareModalView/m_YesButton");
    ExpectError("STR_ERROR_PICTURE");

    driver->GoAway(1);
    ExpectError("STR_ERROR_SAVE");
}

TEST_F(FrontEnd, AnErrorThatComesUpAsTheShareScreenLeavesIsNotClosedInItsPlace)
{
    Open();
    Tap("m_ShareButton");
    Tap("SnsShareModalView/m_NoButton");
    driver->SetDiskFull(true);
    driver->GoAway(1);
    // Time for the share screen to finish leaving, which must not take the new error dialog with
    // it.
    driver->Wait(2);
    ExpectError("STR_ERROR_SAVE");
}

TEST_F(FrontEnd, TheCreditsRollOnceAndStartAgainFromTheTop)
{
    Open();
    driver->Press(Engine::Key::Back);
    Tap("m_StaffRollButton");
    driver->Wait(10);
    EXPECT_FALSE(driver->TapPoint("TitleView/m_StartButton"));
    auto& roll = Root().Get("m_Scroll").As<ScrollView>();
    const float speed = Root().Get("StaffRollView").Source().Number("m_ScrollSpeed");
    // The position runs from 1 at the top to 0 at the end, and the speed is the part of it covered
    // in a second: at 0.01, ten seconds lead to 0.9.
    EXPECT_NEAR(roll.VerticalNormalizedPosition(), 1 - 10 * speed, 0.02f);

    driver->Drag({540, 1500}, {540, 500});
    EXPECT_LT(roll.VerticalNormalizedPosition(), 0.8f - 10 * speed);
    // The time of a whole roll, though part is already behind, so by now it must have stopped at
    // the end and not begun again.
    driver->Wait(1 / speed);
    EXPECT_FLOAT_EQ(roll.VerticalNormalizedPosition(), 0);

    Tap("StaffRollView/m_CloseButton");
    Tap("m_StaffRollButton");
    driver->Wait(0.3f);
    EXPECT_GT(roll.VerticalNormalizedPosition(), 0.98f);
}
}
