/*
 * Plays guests' stories, main episodes and the ending on the screen, and quits or spoils the
 * saving at awkward moments to see that nothing is lost or granted twice. The helpers follow the
 * course of a story: StartMainEpisode opens it, QuitHalfWay leaves and comes back, Finish skips to
 * its end and closes it, and ExpectNothingReopens restarts to see that it stays closed. Progress
 * is read from the customer records, whose last viewed talk should move on only when a story is
 * finished. The last two tests feed lines straight to a StoryView of their own.
 */
#include "play/ShopTest.h"

#include <filesystem>

namespace Kettlemoor
{
namespace
{
constexpr int s_Main = StoryEntity::mainStoryId;

struct StoryTest : ShopTest
{
    CustomerSaveData& Record(int customerId) { return shop().storyTrigger.GetCustomerData(customerId); }

    // The line that stands in whichever window is shown.
    std::string Line()
    {
        Until("StoryView/m_LogButton");
        return Shown("StoryView/m_Text").at(0)->As<Label>().Text();
    }

    // Reads on, quits, and expects to be back at the first line.
    void QuitHalfWay()
    {
        const std::string first = Line();
        Tap("StoryView/m_NextButton");
        EXPECT_EQ(Line(), first) << "a tap only completes a line that is being typed";
        driver->Wait(0.2f);
        // This second tap is the one that moves on. The line has to differ before the restart, or
        // finding the first line afterwards would prove nothing.
        Tap("StoryView/m_NextButton");
        EXPECT_NE(Line(), first);
        Restart();
        EXPECT_EQ(Line(), first);
    }

    void Finish()
    {
        Tap("StoryView/m_SkipButton");
        Tap("StoryView/m_CloseButton");
        driver->Wait(1);
    }

    void ExpectNothingReopens()
    {
        Restart();
        // Gives a story that is still marked as playing the time to open before it is looked for.
        driver->Wait(5);
        ASSERT_TRUE(IsShown("m_RecipeButton"));
        EXPECT_FALSE(IsShown("StoryView"));
    }

    void StartMainEpisode(const StoryTriggerData& row)
    {
        // Makes this episode the next one due: for talk 12 the last one viewed becomes 11, and the
        // satisfaction it needs is then added.
        Record(s_Main).m_LastViewTalkId = row.m_TalkId - 1;
        shop().storyTrigger.AddMainSatisfaction(row.m_NeedSatisfaction);
        Tap("m_StoryIcon");
    }

    void ReachTheEnding()
    {
        Open();
        StartMainEpisode(*shop().storyTrigger.GetStoryTriggerData(StoryEntity::lastMainStoryId));
        Finish();
        ASSERT_TRUE(IsShown("EndingView"));
    }

    // It would take a minute by itself.
    void DragThroughTheEnding()
    {
        // Each drag covers 1700 units upwards, so eight of them move the ending on by up to 13600.
        for (int drag = 0; drag < 8; ++drag)
            driver->Drag({540, 1800}, {540, 100});
        Until("EndingView/m_CloseButton", 10);
    }
};

TEST_F(StoryTest, AGuestsStoryThatIsCutShortBeginsAgainAndIsRewardedOnce)
{
    Open();
    // Copied, because the row is still needed after the restarts, when this shop is gone. The
    // satisfaction has to be enough to set off a story, since the result is dereferenced at once.
    const StoryTriggerData row = *shop().storyTrigger.AddSatisfaction(1, 1000, {});
    shop().foodStocker.Add(*shop().foodRepository.Get(1));
    shop().gameManager.AddCustomerTutorial();
    // The guest may not be there yet, so each check taps as soon as that is possible, until the
    // story opens.
    ASSERT_TRUE(driver->WaitUntil(
        [&] {
            if (driver->TapPoint("Guest1"))
                driver->Tap("Guest1");
            return IsShown("StoryView");
        },
        60));

    QuitHalfWay();
    EXPECT_EQ(Record(1).m_LastViewTalkId, 0);
    Finish();
    EXPECT_FALSE(IsShown("Guest1/m_Story"));
    ExpectNothingReopens();
    EXPECT_FALSE(IsShown("Guest1/m_Story"));
    EXPECT_EQ(Record(1).m_LastViewTalkId, row.m_TalkId);
    // Compared for equality, so a second reward from the replay or from the restart would show.
    EXPECT_EQ(Record(s_Main).m_Satisfaction, row.m_AddMainCount);
}

TEST_F(StoryTest, AMainEpisodeThatIsCutShortBeginsAgainAndGrantsItsRecipe)
{
    Open();
    // The first main episode that unlocks a recipe; -1 stands for none.
    const StoryTriggerData row = *std::ranges::find_if(shop().master.m_StoryTriggerDataList, [](const auto& each) {
        return each.m_CharacterId == s_Main && each.m_AddFoodId != -1;
    });
    StartMainEpisode(row);

    QuitHalfWay();
    EXPECT_FALSE(shop().recipeManager.CheckEnableCook(row.m_AddFoodId));
    Finish();
    EXPECT_TRUE(shop().recipeManager.CheckEnableCook(row.m_AddFoodId));
    ExpectNothingReopens();
    EXPECT_EQ(Record(s_Main).m_LastViewTalkId, row.m_TalkId);
    EXPECT_FALSE(IsShown("m_StoryIcon"));
}

TEST_F(StoryTest, LoadingOpensAReceiptOnlyForARowThatCarriesARequest)
{
    Open();
    const DeliveryData order = *std::ranges::find_if(shop().master.m_DeliveryDataList,
                                                     [](const auto& each) { return each.m_RequestRamenId > 0; });
    // Leaves the shop as if this story were being told, so that the restart saves it and loading
    // takes it up again. Finish then needs the story on the screen, which shows that it did
    // reopen.
    shop().storyRepository.SetPlayingTalkData(order.m_CustomerId, order.m_TalkId, 1, order.m_RequestRamenId);
    Restart();
    Finish();
    EXPECT_EQ(Record(order.m_CustomerId).m_LastViewTalkId, order.m_TalkId);

    const StoryTriggerData row = *std::ranges::find_if(shop().master.m_StoryTriggerDataList,
                                                       [](const auto& each) { return each.m_AddRequestRamenId != -1; });
    shop().storyRepository.SetPlayingTalkData(row.m_CharacterId, row.m_TalkId, 0, row.m_AddRequestRamenId);
    Restart();
    // Nothing is tapped after this restart, so the receipt has to come from loading itself.
    EXPECT_TRUE(
        driver->WaitUntil([&] { return driver->Dialog() == static_cast<int>(ModalIndex::RequestRamenReceipt); }, 10));
}

TEST_F(StoryTest, TheFirstEndingOutlastsAQuitAndLeavesForTheTitleDespiteASecondTap)
{
    ReachTheEnding();
    // Quitting during the ending leads back to the last episode, which has to be read again before
    // the ending returns.
    Restart();
    QuitHalfWay();
    Finish();
    driver->Press(Engine::Key::Back);
    driver->Wait(1);
    EXPECT_FALSE(IsShown("EndingView/m_CloseButton"));

    // Not dragged this time: the ending has to arrive at its button by itself, and the back key
    // above must not have hurried it.
    Until("EndingView/m_CloseButton", 120);
    Tap("EndingView/m_CloseButton");
    driver->Wait(0.2f);
    Tap("EndingView/m_CloseButton");
    EXPECT_TRUE(driver->WaitUntil(
        [&] {
            const bool hasLeft = driver->Runtime().SceneName() == "Title";
            // Checked at each poll, so that even a brief look at the shop or at another dialog on
            // the way to the title is noticed.
            EXPECT_TRUE(hasLeft || driver->Dialog() == static_cast<int>(ModalIndex::Ending));
            return hasLeft;
        },
        10));

    ExpectNothingReopens();
    EXPECT_TRUE(shop().storyTrigger.enableEnding());
}

TEST_F(StoryTest, AnEndingThatCannotBeSavedStaysInTheShopAndSaysSo)
{
    ReachTheEnding();
    DragThroughTheEnding();
    // A folder with something in it takes the place of the save file, so the save cannot be put
    // there.
    std::filesystem::remove(folder.Path("SaveData.dat"));
    folder.Write("SaveData.dat/in the way", "");

    Tap("EndingView/m_CloseButton");
    driver->Wait(3);
    EXPECT_EQ(driver->Dialog(), static_cast<int>(ModalIndex::Error));
    EXPECT_FALSE(IsShown("EndingView"));
    driver->Press(Engine::Key::Back);
    Until("m_RecipeButton");
}

TEST_F(StoryTest, ASaveThatFailsAsTheLastEpisodeClosesDoesNotCostTheEnding)
{
    Open();
    StartMainEpisode(*shop().storyTrigger.GetStoryTriggerData(StoryEntity::lastMainStoryId));
    // Finish is not used here, because its wait of a second would let the ending open before the
    // disk is full.
    Tap("StoryView/m_SkipButton");
    Tap("StoryView/m_CloseButton");
    driver->SetDiskFull(true);
    driver->GoAway(1);
    Tap("ErrorModalView/m_YesButton");
    EXPECT_TRUE(WaitForDialog(ModalIndex::Ending));
}

TEST_F(StoryTest, LinesWithoutWordsAndExitsAdvanceByThemselves)
{
    using enum TalkData::Side;
    Open();
    Node& root = driver->Runtime().templates.Instantiate("StoryView", Root());
    auto& view = root.Add<StoryView>();
    int advances = 0;
    view.onNext().Subscribe(view, [&] { ++advances; });
    const StoryData story{1, {{1, 1, Right}, {2, 0, Center}, {3, 0, Right, "", "STR_TALK_90_01_01"}}};
    view.Set(story, s_Main, "STR_EPISODE_90_01", 0, TimeZone::Empty);

    for (const TalkData& line : story.m_TalkDataList)
        view.View(line);
    // The view asks for the next line from within View, so the count is complete although no frame
    // has run.
    EXPECT_EQ(advances, 3);
    EXPECT_FALSE(root.Get("m_RightCharacterParent").Children().at(0)->IsActive());
    EXPECT_THROW(view.View({}), std::invalid_argument);
}

TEST_F(StoryTest, EveryLineAndTitleFitsTheStageInEveryLanguage)
{
    Open();
    auto& view = driver->Runtime().templates.Instantiate("StoryView", Root()).Add<StoryView>();
    view.SetActive(true);
    for (const char* locale : {"en", "ja", "ko", "zh-CN", "zh-TW", "id"})
    {
        // The change of language is not awaited, so a second is let pass and the locale checked
        // before anything is measured.
        shop().base.fontManager.ChangeLanguage(locale).Forget();
        driver->Wait(1);
        ASSERT_EQ(driver->Runtime().strings.Locale(), locale);
        for (const StoryData& story : shop().master.m_StoryDataList)
        {
            // Dereferenced without a check, so each story needs a trigger row with its id.
            const StoryTriggerData& row = *shop().storyTrigger.GetStoryTriggerData(story.m_Id);
            view.Set(story, row.m_CharacterId, row.m_StoryTitle, row.m_BgId, TimeZone::Empty);
            EXPECT_FALSE(view.GetNode().Get("m_Title").As<Label>().Overflows()) << locale << ' ' << row.m_StoryTitle;
            for (const TalkData& line : story.m_TalkDataList)
            {
                view.View(line);
                // Looked up again for each line, since the line may stand in another window than
                // the last one did.
                Label& text = Drive::FindShown(view.GetNode(), "m_Text").at(0)->As<Label>();
                EXPECT_TRUE(text.Fits(text.Text())) << locale << ' ' << line.m_Talk;
            }
            // Runs a frame for each story, so that an error logged for its texts is thrown close
            // to where it arose.
            driver->Step();
        }
    }
}
}
}
