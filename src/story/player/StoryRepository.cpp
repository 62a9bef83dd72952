/*
 * Keeps the stories, which of them is loaded, and the records of the one being told. The setters
 * for a first telling store a record and load the story together, while SetLoadId alone leaves the
 * records as they are. CreateLog turns the loaded story's lines, up to m_LogEndIndex, into keys
 * for the log.
 */
#include "story/player/StoryRepository.h"

#include "foundation/data/FindById.h"
#include "story/player/TalkTable.h"

#include <algorithm>
#include <ranges>

namespace Kettlemoor
{
StoryRepository::StoryRepository(std::vector<StoryData> stories, std::vector<CustomerMasterData> customers)
    : m_Stories(std::move(stories)), m_Customers(std::move(customers))
{
}

void StoryRepository::SetLoadId(int storyId, int customerId)
{
    // Points into m_Stories, which is const, so the pointer holds as long as the repository does.
    // An unknown id gives null.
    m_Story = FindById(m_Stories, storyId);
    m_CustomerId = customerId;
}

void StoryRepository::SetCustomerTalkData(const CustomerTalkData& talkData)
{
    SetPlayingTalkData(talkData.m_CustomerId, talkData.m_PlayTalkId, talkData.m_AddMainSatisfaction,
                       talkData.m_RequestRamenId);
}

void StoryRepository::SetPlayingTalkData(int customerId, int talkId, int addSatisfaction, int requestRamenId)
{
    m_StoryPlayingData = {customerId, talkId, addSatisfaction, requestRamenId};
    SetLoadId(talkId, customerId);
}

void StoryRepository::SetMainStoryTalkData(const MainStorySaveData& mainStorySaveData)
{
    m_MainStorySaveData = mainStorySaveData;
    SetLoadId(mainStorySaveData.m_TalkId, StoryEntity::mainStoryId);
}

void StoryRepository::SetLog(int talkIndex)
{
    // With five lines, 6 becomes 5 and -1 becomes 0.
    m_LogEndIndex = m_Story ? std::clamp(talkIndex, 0, static_cast<int>(m_Story->m_TalkDataList.size())) : 0;
}

std::string StoryRepository::GetLog() const
{
    std::string log;
    for (const StoryLogData& line : CreateLog())
        log += line.m_Name + "\n" + line.m_Text + "\n\n";
    return log;
}

std::vector<StoryLogData> StoryRepository::CreateLog() const
{
    std::vector<StoryLogData> log;
    if (!m_Story)
        return log;
    for (const TalkData& line : m_Story->m_TalkDataList | std::views::take(m_LogEndIndex))
    {
        // Lines without text are left out of the log, yet they count towards m_LogEndIndex.
        if (line.m_Talk.empty())
            continue;
        // A character id without a customer gives an empty name.
        const CustomerMasterData* const speaker = FindById(m_Customers, line.m_CharacterId);
        log.push_back(
            {TalkTableOf(m_CustomerId), line.m_CharacterId, speaker ? speaker->m_Name : "", line.m_Talk, line.m_Side});
    }
    return log;
}
}
