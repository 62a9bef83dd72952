/*
 * Keeps the save entries of the requests and takes a receipt from its preparation to its effects
 * on the story. SetDeliveryRequestRamenData and SetStoryRequestRamenData store the request and how
 * it came, which the receipt modal then reads. CloseRequestReceipt finishes the talk behind a shop
 * request, and SendReceipedInformation announces the request to subscribers. Entries are made on
 * first lookup through GetSaveData, so even CreateViewData can lengthen the save list.
 */
#include "ramen/requests/RequestRamenManager.h"

#include "foundation/contracts/Game.h"
#include "foundation/contracts/Story.h"
#include "foundation/data/FindById.h"
#include "ramen/requests/RequestRamenDataRepository.h"

#include <algorithm>

namespace Kettlemoor
{
RequestRamenManager::RequestRamenManager(const IRequestRamenDataRepository& repository,
                                         std::vector<CreateRamenData> createRamenDataList,
                                         IStoryRepository& storyRepository, IStoryTrigger& storyTrigger,
                                         IGameInformationController& information)
    : m_RequestRamenDataRepository(repository), m_CreateRamenDataList(std::move(createRamenDataList)),
      m_StoryRepository(storyRepository), m_StoryTrigger(storyTrigger), m_GameInformationController(information)
{
}

void RequestRamenManager::Load(std::vector<RequestRamenSaveData> requestRamenSaveDataList)
{
    m_RequestRamenSaveDataList = std::move(requestRamenSaveDataList);
}

RequestRamenSaveData& RequestRamenManager::GetSaveData(int requestRamenId)
{
    return FindOrAdd(m_RequestRamenSaveDataList, &RequestRamenSaveData::m_RequestRamenId, requestRamenId,
                     [&] { return RequestRamenSaveData{.m_RequestRamenId = requestRamenId}; });
}

bool RequestRamenManager::SetDeliveryRequestRamenData(int requestRamenId)
{
    // With no talk to finish, CloseRequestReceipt returns at once, so a telephone request
    // publishes no closing and ends no episode.
    m_TalkId = s_NoTalk;
    m_IsPhone = true;
    return PrepareReceipt(requestRamenId);
}

bool RequestRamenManager::SetStoryRequestRamenData(int talkId, int requestRamenId)
{
    // Only its difference from s_NoTalk matters later. The finishing steps read the talk itself
    // from the story repository.
    m_TalkId = talkId;
    m_IsPhone = false;
    return PrepareReceipt(requestRamenId);
}

void RequestRamenManager::CloseRequestReceipt()
{
    if (m_TalkId == s_NoTalk)
        return;
    m_OnCloseRequestReceipt.Publish();
    // A guest's talk that opened a main episode ends the matter here. If there was no such talk,
    // or it opened nothing, the main talk is finished as well.
    if (!FinishGuestTalk())
        FinishMainTalk();
}

void RequestRamenManager::SendReceipedInformation()
{
    // A request that no ramen answers is not announced, by the same test that denies it a row in
    // CreateDetailData.
    if (m_ReceiptRequestRamenData && FindById(m_CreateRamenDataList, m_ReceiptRequestRamenData->m_CreateRamenId))
        m_OnAddRequestedRamen.Publish(*m_ReceiptRequestRamenData);
}

void RequestRamenManager::AddRequestedRamen(int requestedRamenId)
{
    // It would have no row to be looked at in, and so be new for ever.
    if (requestedRamenId == RequestRamenData::emptyId)
        return;
    // A second call for the same id finds the same entry and leaves m_IsNew as it was.
    GetSaveData(requestedRamenId).m_IsRequested = true;
    m_OnSetNewFlag.Force(CheckNew());
}

void RequestRamenManager::AddCreatedRamen(int requestedRamenId, int addFoodId)
{
    GetSaveData(requestedRamenId).m_IsCreated = true;
    m_OnAddCreatedRamen.Publish(addFoodId);
}

void RequestRamenManager::SetNewFlag(const RequestRamenData& requestRamenData)
{
    GetSaveData(requestRamenData.m_Id).m_IsNew = false;
    m_OnSetNewFlag.Force(CheckNew());
}

bool RequestRamenManager::CheckNew() const
{
    return std::ranges::any_of(m_RequestRamenSaveDataList,
                               [](const RequestRamenSaveData& entry) { return entry.m_IsRequested && entry.m_IsNew; });
}

std::optional<RequestRamenDetailData> RequestRamenManager::CreateDetailData(const RequestRamenData& requestRamenData)
{
    const RequestRamenSaveData entry = GetSaveData(requestRamenData.m_Id);
    const CreateRamenData* const development = FindById(m_CreateRamenDataList, requestRamenData.m_CreateRamenId);
    if (!entry.m_IsRequested || !development)
        return std::nullopt;
    return RequestRamenDetailData{requestRamenData, *development, entry.m_IsRequested, entry.m_IsCreated,
                                  entry.m_IsNew};
}

RequestRamenViewData RequestRamenManager::CreateViewData()
{
    const std::vector<RequestRamenData>& requests = m_RequestRamenDataRepository.dataList();
    RequestRamenViewData list;
    for (const RequestRamenData& request : requests)
    {
        if (const auto row = CreateDetailData(request))
        {
            list.m_DetailList.push_back(*row);
            list.m_HasRequestData |= !row->m_IsCreated;
            list.m_HasCreateData |= row->m_IsCreated;
        }
    }
    // Three requests with two rows give false. A request that no ramen answers never has a row, so
    // it alone keeps this false.
    list.m_IsAllRequested = list.m_DetailList.size() == requests.size();
    return list;
}

// The request is stored even if it was received before, and an unknown id empties the receipt. The
// result is true only for a known request that has not been received.
bool RequestRamenManager::PrepareReceipt(int requestRamenId)
{
    const bool isReceived = GetSaveData(requestRamenId).m_IsRequested;
    const RequestRamenData* const request = m_RequestRamenDataRepository.Get(requestRamenId);
    m_ReceiptRequestRamenData = request ? std::optional(*request) : std::nullopt;
    return request && !isReceived;
}

bool RequestRamenManager::FinishGuestTalk()
{
    const StoryPlayingData talk = m_StoryRepository.storyPlayingData();
    // Zero means that no guest's talk is under way, so the caller goes on to the main one.
    if (talk.m_TalkId == 0)
        return false;
    m_StoryTrigger.SetLastViewStoryId(talk.m_CustomerId, talk.m_TalkId);
    AddRequestedRamen(m_StoryTrigger.GetRequestRamenId(talk.m_TalkId));
    const StoryTriggerData* const opened = m_StoryTrigger.AddMainSatisfaction(talk.m_AddMainCount);
    m_StoryRepository.SetStoryPlayingData({.m_RequestRamenId = RequestRamenData::emptyId});
    if (opened)
        m_GameInformationController.PlayNewStory(*opened);
    return opened != nullptr;
}

void RequestRamenManager::FinishMainTalk()
{
    const int talkId = m_StoryRepository.mainStorySaveData().m_TalkId;
    if (talkId != IStoryTrigger::emptyMainStoryTalkId)
    {
        m_StoryTrigger.SetLastViewMainStoryId(talkId);
        // Zero adds no points. The call is made for its result, an episode to play if one has
        // opened.
        if (const StoryTriggerData* opened = m_StoryTrigger.AddMainSatisfaction(0))
            m_GameInformationController.PlayNewStory(*opened);
    }
    // Done even when there was no main talk to finish.
    m_StoryRepository.SetMainStorySaveData({});
}
}
