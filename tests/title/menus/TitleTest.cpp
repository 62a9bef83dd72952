/*
 * Checks what the title menu lets through and when: input, theme music, ad calls, the review
 * dialog and quitting. The tests enter by Visit(), which reloads, switches to the title and lets
 * time run, and then read the fixture's dialogs, ads and mixer.
 */
#include "title/TitleFixture.h"

namespace Kettlemoor
{
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct TitleTest : TitleFixture
{
    void Visit(float seconds = 2.5f)
    {
        Reload();
        scene().common.menuChanger.ChangeIndex(MenuIndex::Title);
        Wait(seconds);
    }

    bool HasBegun() { return scene().common.menuChanger.activeIndex() == MenuIndex::Title; }
};

TEST_F(TitleTest, TakesNoInputAndPlaysNoThemeUntilItHasBegun)
{
    // The title begins between 0.6 and 1.6 seconds after the switch: input is ignored here, and
    // after one more second Back works.
    Visit(0.6f);
    scene().common.backKey.Enable(true);
    Tap("m_SettingButton");
    Back();
    EXPECT_EQ(Top(), none);
    EXPECT_THAT(runtime.mixer.Playing(), IsEmpty());

    Wait(1);
    EXPECT_THAT(runtime.mixer.Playing(), Contains("Kettlemoor_BGM"));
    Back();
    EXPECT_EQ(Top(), ModalIndex::Confirm);
}

TEST_F(TitleTest, StartsTheAdNetworkOnlyOnceTheConsentFormHasEnded)
{
    for (const bool isTrackingOpen : {false, true})
    {
        ads = {};
        ads.isTrackingOpen = isTrackingOpen;
        Visit();
        EXPECT_THAT(ads.calls, ElementsAre("consent"));
        // Pending consent holds the title back only while tracking is open.
        EXPECT_EQ(HasBegun(), !isTrackingOpen);

        ads.hasConsentEnded = true;
        Step();
        EXPECT_THAT(ads.calls, ElementsAre("consent", "init"));
        EXPECT_TRUE(HasBegun());
    }
}

TEST_F(TitleTest, AfterTheEndingAsksForAReviewOnceInPlaceOfConsent)
{
    runtime.preferences.SetInt("review_view", 1);
    scene().review.SetEnding();
    Visit();
    EXPECT_EQ(Top(), ModalIndex::ReviewModal);
    EXPECT_EQ(Get<Label>("m_Text").Text(), localize.GetEntry("UI", "STR_REVIEW_INFO_002"));
    EXPECT_THAT(ads.calls, IsEmpty());

    // With no new SetEnding(), this visit goes on to consent.
    Visit();
    EXPECT_EQ(Top(), none);
    EXPECT_THAT(ads.calls, ElementsAre("consent"));
}

TEST_F(TitleTest, QuitsOnlyOnYes)
{
    Visit();
    Back();
    Back();
    EXPECT_EQ(Top(), none);
    EXPECT_FALSE(runtime.IsQuitRequested());

    Back();
    Tap("m_YesButton");
    EXPECT_TRUE(runtime.IsQuitRequested());
}
}
