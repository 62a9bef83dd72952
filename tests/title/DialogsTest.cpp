/*
 * Opens the title scene's dialogs through TitleFixture and checks what their buttons, the
 * background and the back key do. Choose and Back wait half a second for a dialog to settle, while
 * Tap passes one frame. Results are read from the fake ad manager, the preferences, the mixer and
 * the modal on top.
 */
#include "title/TitleFixture.h"

namespace Kettlemoor
{
using testing::ElementsAre;
using testing::IsEmpty;

using Dialogs = TitleFixture;

TEST_F(Dialogs, ConfirmRunsTheActionOfItsAnswerOnceAndForgetsTheQuestion)
{
    std::string answers;
    const auto ask = [&] {
        scene().questions.Set("", "More?", [&] { answers += 'y'; }, [&] { answers += 'n'; });
        Open(ModalIndex::Confirm);
    };
    ask();
    EXPECT_EQ(scene().questions.Get().type, ConfirmInfo::Type::YesNo);
    // Passes a single frame, so the No below is pressed while the dialog is still closing and must
    // not add a second answer.
    Tap("m_YesButton");
    Choose("m_NoButton");
    ask();
    Click({20, 20});
    Wait(0.5f);
    ask();
    Back();

    EXPECT_EQ(answers, "ynn");
    EXPECT_THROW(scene().questions.Get(), std::logic_error);
}

TEST_F(Dialogs, ConfirmWithNoQuestionLogsAndLeavesTheWayClear)
{
    Open(ModalIndex::Confirm);
    // Takes the expected error, which would otherwise fail the test when the Sandbox is destroyed.
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(Top(), none);

    scene().questions.Set("", "No actions");
    EXPECT_EQ(scene().questions.Get().type, ConfirmInfo::Type::Ok);
    Open(ModalIndex::Confirm);
    Choose("m_YesButton");
    EXPECT_EQ(Top(), none);
}

TEST_F(Dialogs, SettingsOpenInSilenceAndAnnounceOnlyThePlayersFlips)
{
    Owner listener;
    std::vector<bool> heard;
    scene().setting.changeBgmEnable().Subscribe(listener, [&](bool enable) { heard.push_back(enable); });

    // Pushed directly because Open would let its 30 frames pass without a look at the mixer after
    // each.
    scene().common.modalChanger.Push(ModalIndex::Setting);
    for (int frame = 0; frame < 30; ++frame)
    {
        Step();
        ASSERT_THAT(runtime.mixer.Playing(), IsEmpty());
    }
    Choose("m_BgmToggle");
    EXPECT_EQ(runtime.preferences.GetString("BGM"), "False");
    Choose("m_BgmToggle");
    Choose("m_SeToggle");
    EXPECT_EQ(runtime.preferences.GetString("SE"), "False");
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(Dialogs, SettingsAskAtEveryOpeningWhetherToOfferPrivacyOptions)
{
    Open(ModalIndex::Setting);
    EXPECT_FALSE(Get("m_GdprButton").IsActive());
    Back();

    ads.needsPrivacyOptions = true;
    Open(ModalIndex::Setting);
    Tap("m_GdprButton");
    EXPECT_THAT(ads.calls, ElementsAre("options"));
}

TEST_F(Dialogs, TrackingNoticeIgnoresTheBackKeyAndStartsTheNetworkAsItCloses)
{
    Open(ModalIndex::AdTracking);
    Back();
    EXPECT_EQ(Top(), ModalIndex::AdTracking);

    Choose("m_CloseButton");
    EXPECT_EQ(Top(), none);
    EXPECT_THAT(ads.calls, ElementsAre("init"));
}
}
