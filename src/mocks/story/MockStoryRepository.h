/*
 * Serves one built-in story and keeps the playing and save records it is given.
 * SetCustomerTalkData passes its fields to SetPlayingTalkData, which stores them and then has
 * SetLoadId build the story; until that has run, Get returns null. SetLog marks how far the talk
 * has gone, and GetLog writes out the lines up to there.
 */
#pragma once

#include "foundation/contracts/Story.h"
#include "story/log/StoryLogData.h"

#include <algorithm>

namespace Kettlemoor
{
// Loads the same sample story, whichever is asked for. It never ends.
class MockStoryRepository : public IStoryRepository
{
public:
    Observable<>& onStoryEnd() override { return m_OnStoryEnd; }
    const StoryPlayingData& storyPlayingData() const override { return m_StoryPlayingData; }
    void SetStoryPlayingData(const StoryPlayingData& data) override { m_StoryPlayingData = data; }
    const MainStorySaveData& mainStorySaveData() const override { return m_MainStorySaveData; }
    void SetMainStorySaveData(const MainStorySaveData& data) override { m_MainStorySaveData = data; }

    // The log position is kept. It still fits, because the sample has the same lines each time.
    void SetLoadId(int, int) { m_Story = Sample(); }
    void SetMainStoryTalkData(const MainStorySaveData&) {}

    void SetCustomerTalkData(const CustomerTalkData& talk) override
    {
        SetPlayingTalkData(talk.m_CustomerId, talk.m_PlayTalkId, talk.m_AddMainSatisfaction, talk.m_RequestRamenId);
    }

    void SetPlayingTalkData(int customerId, int talkId, int addSatisfaction, int requestRamenId) override
    {
        m_StoryPlayingData = {customerId, talkId, addSatisfaction, requestRamenId};
        // The talk id goes first here, the reverse of this method's own order.
        SetLoadId(talkId, customerId);
    }

    const StoryData* Get() const { return m_Story ? &*m_Story : nullptr; }
    int GetCustomerId() const { return StoryEntity::mainStoryId; }
    // Capped at the sample's seven lines: 3 stays 3, and 50 becomes 7. A story must be loaded
    // first, or Lines throws.
    void SetLog(int talkIndex) { m_LogEndIndex = std::min(talkIndex, static_cast<int>(Lines().size())); }
    std::vector<StoryLogData> CreateLog() const { return {}; }
    void CallStoryEndCallback() {}

    std::string GetLog() const
    {
        std::string log;
        // Lines without talk are left out but still count: at 4, only the second and fourth are
        // written. At 0 the story is not touched, so an empty log needs no loaded story.
        for (int i = 0; i < m_LogEndIndex; ++i)
            if (const TalkData& line = Lines()[i]; !line.m_Talk.empty())
                log += line.m_Name + "\n" + line.m_Talk + "\n\n";
        return log;
    }

private:
    // value() throws std::bad_optional_access when no story is loaded.
    const std::vector<TalkData>& Lines() const { return m_Story.value().m_TalkDataList; }

    static std::string Repeated(std::string_view text, int times)
    {
        std::string repeated;
        // Zero or a negative count gives an empty text.
        while (times-- > 0)
            repeated += text;
        return repeated;
    }

    static StoryData Sample()
    {
        using enum TalkData::Side;
        return {1,
                {
                    {1, 1, Left},
                    {2, 1, Left, "キャラA", Repeated("セリフ1", 25)},
                    {3, 2, Right},
                    {4, 2, Right, "キャラB", Repeated("セリフ2", 27)},
                    {4, 2, Right, "キャラB", Repeated("セリフ3", 3), TalkData::Emotion::Exclamation},
                    {1, 0, Right},
                    {2, 1, Left, "キャラA", "セリフ4", TalkData::Emotion::Exclamation},
                }};
    }

    std::optional<StoryData> m_Story;
    int m_LogEndIndex = 0;
    StoryPlayingData m_StoryPlayingData;
    MainStorySaveData m_MainStorySaveData;
    Subject<> m_OnStoryEnd;
};
}
