#include "play/story/StoryPlayTest.h"

namespace Kettlemoor
{
namespace
{
struct TutorialTest : StoryPlayTest
{
    // The number of the panel that is shown, or 0.
    int Step()
    {
        for (const auto& child : Root().Get("TutorialView").Children())
            if (const auto* panel = child->FindComponent<TutorialStepView>(); panel && child->IsActiveInHierarchy())
                return static_cast<int>(panel->step());
        return 0;
    }

    void TapAsTold()
    {
        for (const char* name : {"TutorialView/m_NextButton", "Guest1", "Dishes1", "Sink"})
            if (const std::optional<Vec2> point = driver->TapPoint(name))
                return driver->Tap(*point);
        driver->Step();
    }
};

struct StrayTapsTest : TutorialTest, testing::WithParamInterface<int>
{
};

TEST_P(StrayTapsTest, CannotStrandItOrPutItOutOfOrder)
{
    Open("");
    Random dice(GetParam());
    // Where the shop's buttons, the dialogs' close buttons, the guest, her dishes and the sink are.
    const Vec2 lures[] = {{140, 1830}, {410, 1830}, {670, 1830}, {110, 1660}, {1010, 60}, {1010, 170},
                          {980, 370},  {540, 1450}, {470, 740},  {495, 590},  {556, 690}, {895, 578}};
    std::vector<int> seen{1};

    for (int turn = 0; Game().tutorialChecker.isTutorial; ++turn)
    {
        ASSERT_LT(turn, 3000) << "stranded at step " << seen.back();
        if (const int roll = dice.Range(0, 20); roll == 0)
            TapAsTold();
        else if (roll < 5)
            driver->Press(Engine::Key::Back);
        else if (roll < 12)
            driver->Tap(lures[dice.Range(0, static_cast<int>(std::size(lures)))]);
        else
            driver->Tap(Vec2{dice.Range(0.f, 1080.f), dice.Range(0.f, 1920.f)});

        if (const int step = Step(); step != 0 && step != seen.back())
            seen.push_back(step);
    }

    EXPECT_EQ(seen, (std::vector{1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21}));
    Until("m_RecipeButton");
}

INSTANTIATE_TEST_SUITE_P(Seeds, StrayTapsTest, testing::Values(1, 2, 3));

TEST_F(TutorialTest, ABatchThatFinishesWhileTheBookIsClosingStillMovesItOn)
{
    Open("");
    for (int turn = 0; Step() != 9; ++turn)
    {
        ASSERT_LT(turn, 1000);
        TapAsTold();
    }
    ASSERT_TRUE(Game().common.modalChanger.HasReserve());
    while (!Game().foodCooker.GetReserveCookList().empty())
        Game().foodCooker.Tick();

    driver->Wait(2);
    EXPECT_EQ(Step(), 10);
}

TEST_F(TutorialTest, QuittingHalfWayBeginsItAgain)
{
    Open("");
    Tap("Step1/m_NextButton");
    Tap("Step2/m_NextButton");
    Restart();
    Until("Step1/m_NextButton");
}
}
}
