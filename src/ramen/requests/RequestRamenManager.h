#pragma once

#include "foundation/contracts/Ramen.h"
#include "ramen/requests/RequestRamenViewData.h"

namespace Kettlemoor
{
class IGameInformationController;
class IRequestRamenDataRepository;
class IStoryRepository;
class IStoryTrigger;

// Follows each request from its receipt to its ramen. A request made in the shop stands in for an episode of the
// guest's story, so the closing of its receipt does what the end of an episode would.
class RequestRamenManager : public IRequestRamenManager
{
public:
    RequestRamenManager(const IRequestRamenDataRepository& repository, std::vector<CreateRamenData> createRamenDataList,
                        IStoryRepository& storyRepository, IStoryTrigger& storyTrigger,
                        IGameInformationController& information);

    ReadOnlyReactiveProperty<bool>& onSetNewFlag() override { return m_OnSetNewFlag; }
    Observable<>& onCloseRequestReceipt() override { return m_OnCloseRequestReceipt; }
    Observable<RequestRamenData>& onAddRequestedRamen() override { return m_OnAddRequestedRamen; }
    Observable<int>& onAddCreatedRamen() override { return m_OnAddCreatedRamen; }

    const std::vector<RequestRamenSaveData>& requestRamenSaveDataList() const override
    {
        return m_RequestRamenSaveDataList;
    }
    void Load(std::vector<RequestRamenSaveData> requestRamenSaveDataList) override;
    // Makes the entry if there is none, so the reference holds only until the next lookup.
    RequestRamenSaveData& GetSaveData(int requestRamenId);

    // What the receipt shows, and whether it came by telephone.
    const std::optional<RequestRamenData>& receiptRequestRamenData() const { return m_ReceiptRequestRamenData; }
    void SetReceiptRequestRamenData(std::optional<RequestRamenData> data)
    {
        m_ReceiptRequestRamenData = std::move(data);
    }
    bool isPhone() const { return m_IsPhone; }
    void SetIsPhone(bool isPhone) { m_IsPhone = isPhone; }

    bool SetDeliveryRequestRamenData(int requestRamenId) override;
    bool SetStoryRequestRamenData(int talkId, int requestRamenId) override;
    void CloseRequestReceipt();
    void SendReceipedInformation();

    void AddRequestedRamen(int requestedRamenId);
    void AddCreatedRamen(int requestedRamenId, int addFoodId);
    // The player has looked at the request: it is no longer new.
    void SetNewFlag(const RequestRamenData& requestRamenData);
    bool CheckNew() const override;

    // None for a request that has not been received, or that no ramen answers.
    std::optional<RequestRamenDetailData> CreateDetailData(const RequestRamenData& requestRamenData);
    RequestRamenViewData CreateViewData();

private:
    static constexpr int s_NoTalk = -1;

    bool PrepareReceipt(int requestRamenId);
    // Says whether its points have opened a main episode.
    bool FinishGuestTalk();
    void FinishMainTalk();

    const IRequestRamenDataRepository& m_RequestRamenDataRepository;
    std::vector<CreateRamenData> m_CreateRamenDataList;
    IStoryRepository& m_StoryRepository;
    IStoryTrigger& m_StoryTrigger;
    IGameInformationController& m_GameInformationController;

    std::vector<RequestRamenSaveData> m_RequestRamenSaveDataList;
    std::optional<RequestRamenData> m_ReceiptRequestRamenData;
    bool m_IsPhone = false;
    int m_TalkId = s_NoTalk;

    Subject<> m_OnCloseRequestReceipt;
    Subject<RequestRamenData> m_OnAddRequestedRamen;
    Subject<int> m_OnAddCreatedRamen;
    ReactiveProperty<bool> m_OnSetNewFlag;
};
}
