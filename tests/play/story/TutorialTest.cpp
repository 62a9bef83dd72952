/*
 * Plays the tutorial through the driver's taps, keys and waits, from a new game onwards. The full
 * runs note each new panel as it comes up, until tutorialChecker says the tutorial is over, and
 * then compare the list with the expected order. The loops have a turn limit, so a tutorial that
 * gets stuck fails the test instead of hanging it.
 */
#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
struct TutorialTest : ShopTest
{
    void OpenNewGame()
    {
        Launch();
        Until("Step1");
    }

    // The number of the panel that is shown, or 0.
    int Step()
    {
        for (const auto& child : Root().Get("TutorialView").Children())
            if (const auto* panel = child->FindComponent<TutorialStepView>(); panel && child->IsActiveInHierarchy())
                return static_cast<int>(panel->step());
        return 0;
    }

    // Taps the first of these that can be tapped, so a panel's own button goes before the guest,
    // the dishes and the sink. When none can be, the driver still steps, so that a loop waiting
    // for one gets further.
    void TapAsTold()
    {
        for (const char* name : {"TutorialView/m_NextButton", "Guest1", "Dishes1", "Sink"})
            if (const std::optional<Vec2> point = driver->TapPoint(name))
                return driver->Tap(*point);
        driver->Step();
    }

    // Whether a panel has come up since the last call.
    bool NotePanel()
    {
        // Only the last entry is compared, so a panel that comes back after another is noted twice
        // and no longer matches everyPanel.
        if (Step() == 0 || (!seen.empty() && seen.back() == Step()))
            return false;
        seen.push_back(Step());
        return true;
    }

    // 5, 7 and 15 are not among them: a run that shows one fails just as one that skips a panel
    // does.
    const std::vector<int> everyPanel{1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21};
    std::vector<int> seen;
};

struct StrayTapsTest : TutorialTest, testing::WithParamInterface<int>
{
};

TEST_P(StrayTapsTest, CannotStrandItOrPutItOutOfOrder)
{
    OpenNewGame();
    Random dice(GetParam());
    // Where the shop's buttons, the dialogs' close buttons, the guest, her dishes and the sink are.
    const Vec2 lures[] = {{140, 1830}, {410, 1830}, {670, 1830}, {110, 1660}, {1010, 60}, {1010, 170},
                          {980, 370},  {540, 1450}, {470, 740},  {495, 590},  {556, 690}, {895, 578}};

    for (int turn = 0; shop().tutorialChecker.isTutorial; ++turn)
    {
        ASSERT_LT(turn, 5000) << "stranded at step " << Step();
        NotePanel();
        // The upper bound is not included, as the index into lures needs. Of 20 rolls, 1 follows
        // the tutorial, 4 press Back, 7 tap a lure and 8 tap anywhere.
        if (const int roll = dice.Range(0, 20); roll == 0)
            TapAsTold();
        else if (roll < 5)
            driver->Press(Engine::Key::Back);
        else if (roll < 12)
            driver->Tap(lures[dice.Range(0, static_cast<int>(std::size(lures)))]);
        else
            driver->Tap(Vec2{dice.Range(0.f, 1080.f), dice.Range(0.f, 1920.f)});
    }

    EXPECT_EQ(seen, everyPanel);
    Until("m_RecipeButton");
}

INSTANTIATE_TEST_SUITE_P(Seeds, StrayTapsTest, testing::Values(1, 2, 3));

TEST_F(TutorialTest, ABatchThatFinishesWhileTheBookIsClosingStillMovesItOn)
{
    OpenNewGame();
    for (int turn = 0; Step() != 9; ++turn)
    {
        ASSERT_LT(turn, 1000);
        TapAsTold();
    }
    ASSERT_TRUE(shop().common.modalChanger.HasReserve());
    // The cooker is ticked directly, without the driver, so the batch is done while the dialog
    // change is still held in reserve.
    while (!shop().foodCooker.GetReserveCookList().empty())
        shop().foodCooker.Tick();

    driver->Wait(2);
    EXPECT_EQ(Step(), 10);
}

// The player leaves just after the tap, while the panel is on its way out and its step has yet to act.
TEST_F(TutorialTest, AFailedSaveIsReportedAtEveryStepAndDoesNotStrandIt)
{
    OpenNewGame();
    driver->SetDiskFull(true);
    for (int turn = 0; shop().tutorialChecker.isTutorial; ++turn)
    {
        ASSERT_LT(turn, 500) << "stranded at step " << Step();
        driver->Wait(0.5f);
        // Noted before the tap, which may already send the panel away.
        const bool isNew = NotePanel();
        TapAsTold();
        if (!isNew)
            continue;
        driver->GoAway(1);
        Tap("ErrorModalView/m_YesButton");
        ASSERT_TRUE(driver->WaitUntil([this] { return !IsShown("ErrorModalView"); }, 2));
    }
    EXPECT_EQ(seen, everyPanel);
    Until("m_RecipeButton");
}

TEST_F(TutorialTest, QuittingHalfWayBeginsItAgain)
{
    OpenNewGame();
    Tap("Step1/m_NextButton");
    Tap("Step2/m_NextButton");
    Restart();
    Until("Step1/m_NextButton");
}
}
}
