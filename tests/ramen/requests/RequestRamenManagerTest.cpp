/*
 * Follows a ramen request from a guest's talk or a delivery call to its receipt, its new flag and
 * its finished development. The fixture is also the game information controller, and writes
 * stories played, requests announced and guests leaving into one list, so that their order can be
 * checked. The trigger is a strict mock, so a call to it that a test does not expect is a failure.
 */
#include "ramen/requests/RequestRamenManager.h"

#include "foundation/contracts/Story.h"
#include "mocks/game/MockGameInformationController.h"
#include "ramen/requests/RequestRamenDataRepository.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
using testing::ElementsAre;
using testing::Return;

struct Trigger : IStoryTrigger
{
    MOCK_METHOD(const StoryTriggerData*, AddMainSatisfaction, (int), (override));
    MOCK_METHOD(int, GetRequestRamenId, (int), (const, override));
    MOCK_METHOD(void, SetLastViewStoryId, (int, int), (override));
    MOCK_METHOD(void, SetLastViewMainStoryId, (int), (override));

    MOCK_METHOD(const StoryTriggerSaveData&, storyTriggerSaveData, (), (const, override));
    MOCK_METHOD(bool, enableEnding, (), (const, override));
    MOCK_METHOD(ReadOnlyReactiveProperty<bool>&, onSetNewFlag, (), (override));
    MOCK_METHOD(const StoryTriggerData*, AddSatisfaction, (int, int, const std::vector<FoodSaveData>&), (override));
    MOCK_METHOD(StoryNeedFoodData, GetNeedFood, (int), (override));
    MOCK_METHOD(bool, CheckNewCustomer, (int), (override));
    MOCK_METHOD(bool, CheckNew, (), (override));
    MOCK_METHOD(bool, CheckEnableEntry, (int), (override));
    MOCK_METHOD(const StoryTriggerData*, GetStoryTriggerData, (int), (const, override));
    MOCK_METHOD(int, GetRewardRecipeId, (int), (const, override));
    MOCK_METHOD(void, Load, (StoryTriggerSaveData), (override));
};

// Keeps the playing and main talk that are set, so a test can read how a receipt left them. It
// begins with guest 3 in talk 3025, which has 8 to add to the main satisfaction, and with main
// talk 20.
struct Stories : IStoryRepository
{
    Observable<>& onStoryEnd() override { return onEnd; }
    const StoryPlayingData& storyPlayingData() const override { return playing; }
    void SetStoryPlayingData(const StoryPlayingData& data) override { playing = data; }
    const MainStorySaveData& mainStorySaveData() const override { return main; }
    void SetMainStorySaveData(const MainStorySaveData& data) override { main = data; }
    void SetCustomerTalkData(const CustomerTalkData&) override {}
    void SetPlayingTalkData(int, int, int, int) override {}

    Subject<> onEnd;
    StoryPlayingData playing{.m_CustomerId = 3, .m_TalkId = 3025, .m_AddMainCount = 8, .m_RequestRamenId = 4};
    MainStorySaveData main{20};
};

struct RequestRamenManagerTest : testing::Test, Owner, MockGameInformationController
{
    RequestRamenManagerTest()
    {
        requests.onCloseRequestReceipt().Subscribe(*this, [this] { events.push_back("guest leaves"); });
        requests.onAddRequestedRamen().Subscribe(*this, [this](const RequestRamenData& request) {
            events.push_back("request " + std::to_string(request.m_Id));
        });
    }

    void PlayNewStory(const StoryTriggerData& row) override { events.push_back("story " + std::to_string(row.m_Id)); }

    // No ramen answers request 9.
    RequestRamenDataRepository repository{
        {{.m_Id = 9, .m_CreateRamenId = 4}, {.m_Id = 4, .m_CreateRamenId = 40}, {.m_Id = 2, .m_CreateRamenId = 41}}};
    Stories stories;
    testing::StrictMock<Trigger> trigger;
    // Only developments 40 and 41 exist. Request 9 asks for 4, which is the id of another request
    // but of no development.
    RequestRamenManager requests{repository, {{.m_Id = 40}, {.m_Id = 41}}, stories, trigger, *this};
    std::vector<std::string> events;
};

TEST_F(RequestRamenManagerTest, ARequestIsNewUntilLookedAtAndOpenUntilDeveloped)
{
    EXPECT_TRUE(requests.CreateViewData().m_DetailList.empty());
    // There is one row for each request, by id, though the repository lists them as 9, 4, 2.
    EXPECT_THAT(requests.requestRamenSaveDataList(),
                ElementsAre(RequestRamenSaveData{2}, RequestRamenSaveData{4}, RequestRamenSaveData{9}));

    requests.AddRequestedRamen(4);
    EXPECT_TRUE(requests.onSetNewFlag().Value());
    // Looking at the only new request puts the badge out.
    requests.SetNewFlag(*repository.Get(4));
    EXPECT_FALSE(requests.onSetNewFlag().Value());
    EXPECT_TRUE(requests.CreateViewData().m_HasRequestData);

    requests.AddCreatedRamen(4, 45);
    requests.AddRequestedRamen(9);
    const RequestRamenViewData list = requests.CreateViewData();
    // Request 9 has been asked for too, but it has no ramen to show, so it gets no row and does
    // not count as an open request.
    ASSERT_EQ(list.m_DetailList.size(), 1u);
    EXPECT_EQ(list.m_DetailList[0].m_CreateRamenData.m_Id, 40);
    EXPECT_TRUE(list.m_HasCreateData);
    EXPECT_FALSE(list.m_HasRequestData);
    // Request 2 has not been asked for yet.
    EXPECT_FALSE(list.m_IsAllRequested);
}

TEST_F(RequestRamenManagerTest, ACallBringsARequestOnceAndTouchesNoStory)
{
    // This test expects no call to the trigger, so closing the receipt of a delivery must leave
    // the stories alone, and no guest leaves either.
    EXPECT_TRUE(requests.SetDeliveryRequestRamenData(2));
    requests.AddRequestedRamen(2);
    requests.CloseRequestReceipt();
    requests.SendReceipedInformation();
    EXPECT_FALSE(requests.SetDeliveryRequestRamenData(2));

    // -1 is refused and 9 accepted, yet neither is announced afterwards.
    for (const int unanswerable : {-1, 9})
    {
        EXPECT_EQ(requests.SetDeliveryRequestRamenData(unanswerable), unanswerable != -1);
        requests.SendReceipedInformation();
    }
    EXPECT_THAT(events, ElementsAre("request 2"));
    // The -1 gets a row of its own, which sorts before the others.
    EXPECT_EQ(requests.requestRamenSaveDataList().front(), RequestRamenSaveData{-1});
}

TEST_F(RequestRamenManagerTest, AGuestsReceiptEndsTheirTalkAndThenTheMainOne)
{
    const StoryTriggerData episode{.m_Id = 30};
    const testing::InSequence inOrder;
    EXPECT_CALL(trigger, SetLastViewStoryId(3, 3025));
    EXPECT_CALL(trigger, GetRequestRamenId(3025)).WillOnce(Return(4));
    // Without a set answer the mock returns null, which means no episode is due. The main talk is
    // then ended as well and the question put again with 0, and this time episode 30 follows.
    EXPECT_CALL(trigger, AddMainSatisfaction(8));
    EXPECT_CALL(trigger, SetLastViewMainStoryId(20));
    EXPECT_CALL(trigger, AddMainSatisfaction(0)).WillOnce(Return(&episode));

    requests.SetStoryRequestRamenData(3025, 4);
    requests.CloseRequestReceipt();
    EXPECT_THAT(events, ElementsAre("guest leaves", "story 30"));
    EXPECT_TRUE(requests.GetSaveData(4).m_IsRequested);
    // The finished talk is wiped, and its request becomes -1, which stands for none.
    EXPECT_EQ(stories.playing, (StoryPlayingData{0, 0, 0, -1}));
    EXPECT_EQ(stories.main.m_TalkId, 0);
}

TEST_F(RequestRamenManagerTest, ATalkWithoutARequestLightsNoBadgeAndItsEpisodeLeavesTheMainTalkBe)
{
    const StoryTriggerData episode{.m_Id = 30};
    EXPECT_CALL(trigger, SetLastViewStoryId(3, 3025));
    EXPECT_CALL(trigger, GetRequestRamenId(3025)).WillOnce(Return(-1));
    // An episode at the first question ends the matter: the strict mock would fail if main talk 20
    // were ended too.
    EXPECT_CALL(trigger, AddMainSatisfaction(8)).WillOnce(Return(&episode));

    requests.SetStoryRequestRamenData(3025, -1);
    requests.CloseRequestReceipt();
    EXPECT_THAT(events, ElementsAre("guest leaves", "story 30"));
    EXPECT_FALSE(requests.CheckNew());
    EXPECT_EQ(stories.main.m_TalkId, 20);
}
}
}
