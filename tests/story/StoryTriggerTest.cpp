/*
 * Checks when StoryTrigger lets a story come due, how it hands over a main story, and what it
 * reports to the lists and the new badge. Satisfaction goes in through AddSatisfaction or
 * AddMainSatisfaction, which return a row that has come due, or null. A regular's row stays due
 * until SetLastViewStoryId marks it as seen. A main row waits in the trigger's save data until a
 * tap on the icon passes it to the repository and reserves the story modal.
 */
#include "story/trigger/StoryTrigger.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/modals/ModalStateChanger.h"
#include "framework/services/ILogger.h"
#include "mocks/framework/MockAudioPlayer.h"
#include "story/player/StoryRepository.h"
#include "story/trigger/StoryTriggerPresenter.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
using testing::ElementsAre;
using Type = CustomerMasterData::CustomerType;

struct Icon : IStoryTriggerPresenter
{
    Observable<>& onMainStory() override { return taps; }
    // True only if the icon was not shown yet; either way it is shown afterwards.
    bool ActiveMainStory() override { return !std::exchange(isShown, true); }

    // Hides the icon before publishing, so that a trigger that refuses the tap can show it again
    // from within the call.
    void Tap()
    {
        isShown = false;
        taps.Publish();
    }

    Subject<> taps;
    bool isShown = false;
};

struct OneFood : IFoodMasterDataRepository
{
    const std::vector<FoodMasterData>& dataList() const override { return foods; }
    const FoodMasterData* Get(int foodId) const override { return foodId == 7 ? &foods[0] : nullptr; }
    std::vector<FoodMasterData> Get(const std::vector<int>&) const override { return foods; }

    std::vector<FoodMasterData> foods{{.m_Id = 7, .m_BubbleScale = 0.5f}};
};

// -1 stands for no food and no request. The level is 3 even in rows without a food, which is why
// the detail view of row 510 expects -1 together with 3.
StoryTriggerData Row(int id, int owner, int satisfaction, int food = -1, int request = -1)
{
    return {.m_Id = id,
            .m_CharacterId = owner,
            .m_TalkId = id,
            .m_NeedSatisfaction = satisfaction,
            .m_NeedFoodId = food,
            .m_NeedFoodLevel = 3,
            .m_AddRequestRamenId = request};
}

int IdOf(const StoryTriggerData* row)
{
    return row ? row->m_Id : 0;
}

// The trigger is built from the members above it, so it has to stay last. Rows 10 and 20 form the
// main story, and 525 is the one row with a request.
struct StoryTriggerTest : testing::Test
{
    Engine::Scheduler scheduler;
    Icon icon;
    StoryRepository repository{{{.m_Id = 10}}, {}};
    Pendral::MockAudioPlayer audio;
    Pendral::ModalStateChanger changer;
    OneFood foods;
    Pendral::EngineLogger logger;
    // Customer 5's rows are out of order, and the second asks for less than the first.
    StoryTrigger trigger{
        {Row(520, 5, 100, 7), Row(510, 5, 500), Row(525, 5, 0, -1, 2), Row(10, 90, 10), Row(20, 90, 20)},
        {{.m_Id = 1, .m_Type = Type::Mob},
         {.m_Id = 5, .m_Name = "Five", .m_Type = Type::Main},
         {.m_Id = 90, .m_Type = Type::Main}},
        icon,
        repository,
        audio,
        changer,
        foods,
        logger};
};

TEST_F(StoryTriggerTest, OnlyTheNextStoryComesDueAndStaysDueUntilSeen)
{
    const std::vector<FoodSaveData> eaten{{.m_FoodId = 7, .m_Level = 3}};
    // Row 520 asks for only 100 and food 7, but 510 comes first and needs 500.
    EXPECT_EQ(IdOf(trigger.AddSatisfaction(5, 499, eaten)), 0);
    EXPECT_EQ(IdOf(trigger.AddSatisfaction(5, 1, {})), 510);
    EXPECT_EQ(IdOf(trigger.AddSatisfaction(5, 0, eaten)), 510);

    trigger.SetLastViewStoryId(5, 510);
    EXPECT_EQ(trigger.GetNeedFood(5), (StoryNeedFoodData{7, 3, 0.5f, true}));
    // Satisfaction is 500, beyond the 100 asked for, so only the food holds 520 back: first the
    // wrong one, then level 2 instead of 3.
    EXPECT_EQ(IdOf(trigger.AddSatisfaction(5, 0, {{.m_FoodId = 8, .m_Level = 9}})), 0);
    EXPECT_EQ(IdOf(trigger.AddSatisfaction(5, 0, {{.m_FoodId = 7, .m_Level = 2}})), 0);
    EXPECT_EQ(IdOf(trigger.AddSatisfaction(5, 0, eaten)), 520);

    EXPECT_TRUE(trigger.CheckEnableEntry(5));
    trigger.SetLastViewStoryId(5, 525);
    EXPECT_FALSE(trigger.CheckEnableEntry(5));
    EXPECT_EQ(trigger.GetNeedFood(5), StoryNeedFoodData{});
}

TEST_F(StoryTriggerTest, SatisfactionStaysWithinBounds)
{
    // The total carries over from pair to pair: 10 - 30 stops at 0, and 99,990 + INT_MAX must stop
    // at 100,000 without overflowing.
    for (const auto [added, total] : {std::pair{10, 10}, {-30, 0}, {99'990, 99'990}, {INT_MAX, 100'000}})
    {
        trigger.AddSatisfaction(5, added, {});
        EXPECT_EQ(trigger.GetCustomerData(5).m_Satisfaction, total);
    }
}

TEST_F(StoryTriggerTest, AMainEpisodeIsAnnouncedOnceAndHandedOverByAnAcceptedTap)
{
    EXPECT_EQ(IdOf(trigger.AddMainSatisfaction(9)), 0);
    EXPECT_EQ(IdOf(trigger.AddMainSatisfaction(1)), 10);
    // The total of 60 already covers the 20 of the next episode, but episode 10 is still waiting.
    EXPECT_EQ(IdOf(trigger.AddMainSatisfaction(50)), 0);

    // With another modal reserved the tap is refused: the icon returns and the talk stays with the
    // trigger.
    changer.SetReserveIndex(ModalIndex::Hint);
    icon.Tap();
    EXPECT_TRUE(icon.isShown);
    EXPECT_EQ(trigger.storyTriggerSaveData().m_MainStoryData.m_TalkId, 10);

    changer.SetReserveIndex(Pendral::ModalDefine::emptyIndex);
    icon.Tap();
    EXPECT_EQ(changer.reserveIndex(), ModalIndex::Story);
    EXPECT_EQ(trigger.storyTriggerSaveData().m_MainStoryData.m_TalkId, 0);
    EXPECT_EQ(repository.mainStorySaveData().m_TalkId, 10);
    EXPECT_EQ(repository.GetCustomerId(), 90);
}

TEST_F(StoryTriggerTest, ARegularIsNewFromTheirFirstVisitUntilLookedUp)
{
    Owner listener;
    std::vector<bool> badge;
    trigger.onSetNewFlag().Changes().Subscribe(listener, [&](bool isNew) { badge.push_back(isNew); });

    trigger.CheckNewCustomer(1);
    EXPECT_TRUE(trigger.CheckNewCustomer(5));
    trigger.AddSatisfaction(5, 1, {});
    // False because this is no longer the first visit, while the badge stays on until SetNewFlag.
    EXPECT_FALSE(trigger.CheckNewCustomer(5));
    trigger.SetNewFlag(5);

    EXPECT_THAT(badge, ElementsAre(false, true, true, false));
    EXPECT_TRUE(
        std::ranges::is_sorted(trigger.storyTriggerSaveData().m_CustomerDataList, {}, &CustomerSaveData::m_CustomerId));
}

TEST_F(StoryTriggerTest, TheListLeavesOutRequestsAndIsCompleteWithoutThem)
{
    trigger.SetLastViewStoryId(5, 510);
    EXPECT_THAT(trigger.GetStoryDetailViewData(5), ElementsAre(StoryListDetailViewData{520, "", 7, 3, false},
                                                               StoryListDetailViewData{510, "", -1, 3, true}));
    // Request 525 is still unseen, yet customer 5 counts as complete. Customer 1 is a Mob and
    // isn't listed.
    trigger.SetLastViewStoryId(5, 520);
    EXPECT_THAT(trigger.GetStoryListViewData(), ElementsAre(StoryListViewData{5, "Five", true, true, true},
                                                            StoryListViewData{90, "", false, true, false}));
}
}
}
