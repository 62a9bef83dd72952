/*
 * Checks what StoryRepository puts into the story log and which record it keeps while a story is
 * replayed, and pins the mock repository to its fixed sample. The data holds talk 10 with three
 * lines, the second without words, and an empty talk 20.
 */
#include "story/player/StoryRepository.h"

#include "mocks/story/MockStoryLogPresenter.h"
#include "mocks/story/MockStoryPresenter.h"
#include "mocks/story/MockStoryRepository.h"
#include "mocks/story/MockStoryTrigger.h"
#include "mocks/story/MockStoryTriggerPresenter.h"
#include "mocks/story/MockTutorialChecker.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
using enum TalkData::Side;
using testing::ElementsAre;

// Fails the build when a story interface gains a function that one of these mocks doesn't
// implement, though no test here creates them.
static_assert(!std::is_abstract_v<MockStoryTrigger> && !std::is_abstract_v<MockStoryTriggerPresenter> &&
              !std::is_abstract_v<MockStoryPresenter> && !std::is_abstract_v<MockStoryLogPresenter>);

struct StoryRepositoryTest : testing::Test
{
    StoryRepository repository{{{10, {{1, 0, Center, "", "Rain."}, {2, 5, Left}, {3, 5, Left, "", "Hello."}}}, {20}},
                               {{.m_Id = 5, .m_Name = "Five"}}};
};

TEST_F(StoryRepositoryTest, TheLogHoldsTheLinesWithWordsSoFarInTheOwnersTable)
{
    repository.SetMainStoryTalkData({10});
    repository.SetLog(2);
    EXPECT_THAT(repository.CreateLog(), ElementsAre(StoryLogData{"CHAR90", 0, "", "Rain.", Center}));
    repository.SetLog(99);
    EXPECT_EQ(repository.GetLog(), "\nRain.\n\nFive\nHello.\n\n");
}

TEST_F(StoryRepositoryTest, AReplayLeavesThePlayingRecordAlone)
{
    repository.SetCustomerTalkData({.m_CustomerId = 5, .m_PlayTalkId = 10, .m_AddMainSatisfaction = 30});
    // Changes what Get returns, but not the playing record.
    repository.SetLoadId(20, 6);
    EXPECT_EQ(repository.Get()->m_Id, 20);
    EXPECT_EQ(repository.storyPlayingData(), (StoryPlayingData{5, 10, 30, -1}));
}

TEST(MockStoryRepositoryTest, LoadsItsSampleWhateverIsAskedFor)
{
    MockStoryRepository repository;
    EXPECT_EQ(repository.Get(), nullptr);
    repository.SetLoadId(50, 3);
    EXPECT_EQ(repository.Get()->m_TalkDataList.size(), 7u);
    EXPECT_EQ(repository.storyPlayingData().m_TalkId, 0);
}
}
}
