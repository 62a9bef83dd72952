/*
 * Loads saved review counts after a reload and checks when the review dialog appears and what each
 * way of leaving it does to later loads. The preferences outlive the reload in
 * PromptsAfterLoading(), so an answer given after one call affects the next.
 */
#include "title/TitleFixture.h"

#include <limits>

namespace Kettlemoor
{
struct ReviewTest : TitleFixture
{
    bool PromptsAfterLoading(ReviewData saved)
    {
        Reload();
        scene().review.Load(saved);
        Wait(0.4f);
        return Top() == ModalIndex::ReviewModal;
    }
};

TEST_F(ReviewTest, PromptsWhenTheCountReachesTheSavedFrequency)
{
    struct Case
    {
        ReviewData saved;
        bool prompts;
        int countAfter;
    };
    // A load adds one and compares: {2, 4} gives 3 and no dialog, while {3, 4} reaches 4, prompts
    // and starts again at 0. The largest int must prompt too, without overflowing.
    for (const auto& [saved, prompts, countAfter] : std::initializer_list<Case>{
             {{0, 4}, false, 1},
             {{2, 4}, false, 3},
             {{3, 4}, true, 0},
             {{3, 9}, false, 4},
             {{0, 1}, true, 0},
             {{std::numeric_limits<int>::max(), 4}, true, 0},
         })
    {
        EXPECT_EQ(PromptsAfterLoading(saved), prompts) << saved.m_LoadCount;
        EXPECT_EQ(scene().review.reviewData(), (ReviewData{countAfter, saved.m_RequestReviewFrequency}));
    }
}

TEST_F(ReviewTest, OnlyAnAnswerEndsThePromptingAndOnlyStartOpensThePage)
{
    struct Case
    {
        std::string_view button;
        bool promptsAgain;
        std::size_t pagesOpened;
    };
    for (const auto& [button, promptsAgain, pagesOpened] : std::initializer_list<Case>{
             {"", true, 0}, {"m_PostponeButton", true, 0}, {"m_RejectButton", false, 0}, {"m_StartButton", false, 1}})
    {
        SCOPED_TRACE(button);
        // An answer left by the row before would keep the dialog away.
        runtime.preferences.Delete("review_view");
        ASSERT_TRUE(PromptsAfterLoading({3, 4}));
        button.empty() ? Back() : Choose(button);
        EXPECT_EQ(Top(), none);
        EXPECT_EQ(browser.opened.size(), pagesOpened);

        EXPECT_EQ(PromptsAfterLoading({3, 4}), promptsAgain);
        // Once answered, a load no longer counts, so 3 stays 3.
        EXPECT_EQ(scene().review.reviewData().m_LoadCount, promptsAgain ? 0 : 3);
    }
}
}
