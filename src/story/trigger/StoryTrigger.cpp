/*
 * Adds up satisfaction per customer and picks the next story from the trigger rows and the saved
 * records. AddSatisfaction only reports that a story is due. The customer moves on when
 * SetLastViewStoryId is called, so until then the same row can be reported again. A due main
 * episode is also kept in the save data while the icon is up, and a tap on the icon leads to
 * PlayMainStory.
 */
#include "story/trigger/StoryTrigger.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/data/FindById.h"
#include "foundation/data/ScreenIndex.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/modals/ModalStateChanger.h"
#include "framework/services/ILogger.h"
#include "story/player/StoryRepository.h"
#include "story/trigger/StoryTriggerPresenter.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
// A needed food of -1 asks for nothing. Otherwise the dish must be in the list at the needed level
// or above: level 2 fails a need of 3. AddMainSatisfaction passes an empty list, so there only
// rows with -1 can pass.
bool HasEatenNeededFood(const StoryTriggerData& row, const std::vector<FoodSaveData>& eatFoodList)
{
    if (row.m_NeedFoodId == -1)
        return true;
    const auto eaten = std::ranges::find(eatFoodList, row.m_NeedFoodId, &FoodSaveData::m_FoodId);
    return eaten != eatFoodList.end() && eaten->m_Level >= row.m_NeedFoodLevel;
}

StoryListDetailViewData ViewDataOf(const StoryTriggerData& row, bool enable)
{
    return {row.m_TalkId, row.m_StoryTitle, row.m_NeedFoodId, row.m_NeedFoodLevel, enable};
}
}

StoryTrigger::StoryTrigger(std::vector<StoryTriggerData> rows, std::vector<CustomerMasterData> customers,
                           IStoryTriggerPresenter& presenter, StoryRepository& repository, IAudioPlayer& audioPlayer,
                           IModalStateChanger& changer, const IFoodMasterDataRepository& foods, ILogger& logger)
    : m_Rows(std::move(rows)), m_Customers(std::move(customers)), m_Presenter(presenter), m_Repository(repository),
      m_AudioPlayer(audioPlayer), m_Changer(changer), m_Foods(foods), m_Logger(logger)
{
    m_Presenter.onMainStory().Subscribe(*this, [this] { PlayMainStory(); });
}

const StoryTriggerData* StoryTrigger::AddSatisfaction(int customerId, int satisfaction,
                                                      const std::vector<FoodSaveData>& eatFoodList)
{
    // Added in 64 bits, so that a large sum cannot overflow before it is clamped: 99,990 plus 20
    // is stored as 100,000, and a sum below zero as 0.
    const auto sum = std::int64_t{GetCustomerData(customerId).m_Satisfaction} + satisfaction;
    const int total = static_cast<int>(std::clamp<std::int64_t>(sum, 0, maxSatisfaction));
    GetCustomerData(customerId).m_Satisfaction = total;

    const StoryTriggerData* const next = NextStory(customerId);
    const bool isDue = next && total >= next->m_NeedSatisfaction && HasEatenNeededFood(*next, eatFoodList);
    return isDue ? next : nullptr;
}

const StoryTriggerData* StoryTrigger::AddMainSatisfaction(int satisfaction)
{
    const StoryTriggerData* const due = AddSatisfaction(StoryEntity::mainStoryId, satisfaction, {});
    if (!due)
        return nullptr;
    // Kept in the save data even if the icon is already up, so that Load can bring the icon back.
    // The caller is given the row only when this call made the icon appear.
    m_SaveData.m_MainStoryData.m_TalkId = due->m_TalkId;
    return m_Presenter.ActiveMainStory() ? due : nullptr;
}

CustomerSaveData& StoryTrigger::GetCustomerData(int customerId)
{
    std::vector<CustomerSaveData>& records = m_SaveData.m_CustomerDataList;
    if (std::ranges::count(records, customerId, &CustomerSaveData::m_CustomerId) == 0)
    {
        // Keeps the records sorted by customer. Both the insertion and the sort can move them,
        // which is why the record is looked up afresh below and why references held from earlier
        // calls go stale.
        records.push_back({.m_CustomerId = customerId});
        std::ranges::sort(records, {}, &CustomerSaveData::m_CustomerId);
    }
    return *std::ranges::find(records, customerId, &CustomerSaveData::m_CustomerId);
}

StoryNeedFoodData StoryTrigger::GetNeedFood(int customerId)
{
    const StoryTriggerData* const next = NextStory(customerId);
    if (!next)
        return {};

    const FoodMasterData* const food = m_Foods.Get(next->m_NeedFoodId);
    m_Logger.Log("{} の必要な料理 : {}", customerId, next->m_NeedFoodId);
    // The food is reported whether or not the points suffice; m_IsView turns true once they do. A
    // food that the repository does not have gets a bubble scale of 1.
    return {.m_FoodId = next->m_NeedFoodId,
            .m_NeedLevel = next->m_NeedFoodLevel,
            .m_BubbleScale = food ? food->m_BubbleScale : 1,
            .m_IsView = GetCustomerData(customerId).m_Satisfaction >= next->m_NeedSatisfaction};
}

std::vector<StoryListDetailViewData> StoryTrigger::GetStoryDetailViewData(int customerId)
{
    const int lastViewTalkId = GetCustomerData(customerId).m_LastViewTalkId;
    std::vector<StoryListDetailViewData> episodes;
    // Rows that carry a requested ramen are left out. An episode is enabled up to the last one
    // seen: after talk 12, talks 10 and 12 are enabled and 13 is not.
    for (const StoryTriggerData& row : m_Rows)
        if (row.m_CharacterId == customerId && row.m_AddRequestRamenId == -1)
            episodes.push_back(ViewDataOf(row, lastViewTalkId >= row.m_TalkId));
    m_Logger.Log("StoryViewData Count : {}", episodes.size());
    return episodes;
}

std::vector<StoryListDetailViewData> StoryTrigger::GetMainStoryViewData()
{
    const int points = GetCustomerData(StoryEntity::mainStoryId).m_Satisfaction;
    std::vector<StoryListDetailViewData> episodes;
    // Unlike a customer's episodes, these are enabled by points alone, whether or not they have
    // been seen.
    for (const StoryTriggerData& row : m_Rows)
        if (row.m_CharacterId == StoryEntity::mainStoryId)
            episodes.push_back(ViewDataOf(row, points >= row.m_NeedSatisfaction));
    return episodes;
}

std::vector<StoryListViewData> StoryTrigger::GetStoryListViewData()
{
    std::vector<StoryListViewData> entries;
    for (const StoryTriggerData& row : m_Rows)
    {
        const int id = row.m_CharacterId;
        // A customer may own many rows; the first of them makes the entry, so the list follows the
        // order of the rows. The main story's rows pass through here too, so its id must be among
        // the customers.
        if (std::ranges::count(entries, id, &StoryListViewData::m_CustomerId) > 0)
            continue;
        const CustomerMasterData* const customer = FindById(m_Customers, id);
        if (!customer)
            throw std::invalid_argument(fmt::format("the owner of talk {} is no customer", row.m_TalkId));

        // With no episodes to list, as when each row carries a requested ramen, this is true.
        const bool isComplete = std::ranges::all_of(GetStoryDetailViewData(id), &StoryListDetailViewData::m_Enable);
        const CustomerSaveData& record = GetCustomerData(id);
        entries.push_back({id, customer->m_Name, record.m_EntryFlag, record.m_NewFlag, isComplete});
    }
    return entries;
}

bool StoryTrigger::CheckNewCustomer(int customerId)
{
    GetCustomerData(customerId).m_EntryFlag = true;
    PublishNewFlag();
    // Asked for again, because PublishNewFlag goes through the customers and may add records,
    // which would leave an earlier reference dangling. The result stays true on later visits for
    // as long as they have no points.
    return GetCustomerData(customerId).m_Satisfaction <= 0;
}

void StoryTrigger::SetNewFlag(int characterId)
{
    GetCustomerData(characterId).m_NewFlag = false;
    PublishNewFlag();
}

bool StoryTrigger::CheckNew()
{
    // Somebody counts only after they have entered and until they are looked up. The search makes
    // missing records as it goes, so callers must not hold a reference across it.
    return std::ranges::any_of(m_Customers, [this](const CustomerMasterData& customer) {
        if (customer.m_Type == CustomerMasterData::CustomerType::Mob)
            return false;
        const CustomerSaveData& record = GetCustomerData(customer.m_Id);
        return record.m_EntryFlag && record.m_NewFlag;
    });
}

const StoryTriggerData* StoryTrigger::GetStoryTriggerData(int talkId) const
{
    return FindById(m_Rows, talkId);
}

void StoryTrigger::SetLastViewStoryId(int customerId, int lastViewTalkId)
{
    CustomerSaveData& record = GetCustomerData(customerId);
    // This is what moves NextStory on. The record is written in full before PublishNewFlag, which
    // may move it.
    record.m_LastViewTalkId = lastViewTalkId;
    record.m_EntryFlag = true;
    PublishNewFlag();
}

void StoryTrigger::SetLastViewMainStoryId(int lastViewTalkId)
{
    GetCustomerData(StoryEntity::mainStoryId).m_LastViewTalkId = lastViewTalkId;
}

bool StoryTrigger::SetEnding()
{
    // The exchange sets the flag and hands back its old value, so the first call finds false and
    // returns true, and later calls return false.
    return !std::exchange(m_SaveData.m_Ending, true);
}

void StoryTrigger::Load(StoryTriggerSaveData saveData)
{
    m_SaveData = std::move(saveData);
    // The icon is not saved itself; it is put back from the waiting episode. The new flag comes
    // last, as it is worked out from the loaded records.
    if (m_SaveData.m_MainStoryData.m_TalkId != emptyMainStoryTalkId)
        m_Presenter.ActiveMainStory();
    PublishNewFlag();
}

const StoryTriggerData& StoryTrigger::RowOf(int talkId) const
{
    if (const StoryTriggerData* const row = GetStoryTriggerData(talkId))
        return *row;
    throw std::invalid_argument(fmt::format("talk {} has no trigger row", talkId));
}

// Of the rows that they have not seen, the one with the lowest id.
const StoryTriggerData* StoryTrigger::NextStory(int customerId)
{
    // Seen is judged by talk id, but the order by row id, so the rows need not be sorted. After
    // talk 12, with row 7 holding talk 14 and row 5 holding talk 13, row 5 is next.
    const int lastViewTalkId = GetCustomerData(customerId).m_LastViewTalkId;
    const StoryTriggerData* next = nullptr;
    for (const StoryTriggerData& row : m_Rows)
        if (row.m_CharacterId == customerId && row.m_TalkId > lastViewTalkId && (!next || row.m_Id < next->m_Id))
            next = &row;
    return next;
}

void StoryTrigger::PlayMainStory()
{
    // The push would be dropped, and the episode with it.
    if (m_Changer.HasReserve())
    {
        // The tap has already hidden the icon. Showing it again, with the waiting episode left in
        // the save data, lets the player try once more.
        m_Presenter.ActiveMainStory();
        return;
    }
    // Takes the episode out of the save data and hands it to the repository before the push, so
    // that it is there when the dialog opens.
    m_Repository.SetMainStoryTalkData(std::exchange(m_SaveData.m_MainStoryData, {}));
    m_AudioPlayer.Sound(SoundNameKeys::seStory);
    m_Changer.Push(ModalIndex::Story);
}
}
