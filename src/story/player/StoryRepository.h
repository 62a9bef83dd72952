#pragma once

#include "foundation/contracts/Story.h"
#include "story/log/StoryLogData.h"

namespace Kettlemoor
{
// What is left in place of a customer's story once it has been rewarded.
inline constexpr StoryPlayingData noStoryPlaying{.m_RequestRamenId = -1};

// Holds the story that the player shows next. One that is told for the first time also sets a playing record, by
// which it is rewarded when it closes and reopened after a restart; a replay sets none.
class StoryRepository : public IStoryRepository
{
public:
    StoryRepository(std::vector<StoryData> stories, std::vector<CustomerMasterData> customers);

    Observable<>& onStoryEnd() override { return m_OnStoryEnd; }
    const StoryPlayingData& storyPlayingData() const override { return m_StoryPlayingData; }
    void SetStoryPlayingData(const StoryPlayingData& data) override { m_StoryPlayingData = data; }
    const MainStorySaveData& mainStorySaveData() const override { return m_MainStorySaveData; }
    void SetMainStorySaveData(const MainStorySaveData& data) override { m_MainStorySaveData = data; }

    void SetLoadId(int storyId, int customerId);
    void SetCustomerTalkData(const CustomerTalkData& talkData) override;
    void SetPlayingTalkData(int customerId, int talkId, int addSatisfaction, int requestRamenId) override;
    void SetMainStoryTalkData(const MainStorySaveData& mainStorySaveData);

    // The loaded story, or null, and whose it is.
    const StoryData* Get() const { return m_Story; }
    int GetCustomerId() const { return m_CustomerId; }

    // The log holds so many lines from the first.
    void SetLog(int talkIndex);
    std::string GetLog() const;
    std::vector<StoryLogData> CreateLog() const;

    void CallStoryEndCallback() { m_OnStoryEnd.Publish(); }

private:
    const std::vector<StoryData> m_Stories;
    const std::vector<CustomerMasterData> m_Customers;

    const StoryData* m_Story = nullptr;
    int m_CustomerId = 0;
    int m_LogEndIndex = 0;
    StoryPlayingData m_StoryPlayingData;
    MainStorySaveData m_MainStorySaveData;
    Subject<> m_OnStoryEnd;
};
}
