#pragma once

#include "foundation/contracts/Story.h"

namespace Kettlemoor
{
class IFoodMasterDataRepository;
class IStoryTriggerPresenter;
class StoryRepository;

// Keeps how far everyone's story has come, and decides when the next episode is due. The main story is the cook's,
// and its points are his satisfaction. Asking about a customer makes their record if there is none.
class StoryTrigger : public IStoryTrigger, public Owner
{
public:
    static constexpr int maxSatisfaction = 100'000;

    StoryTrigger(std::vector<StoryTriggerData> rows, std::vector<CustomerMasterData> customers,
                 IStoryTriggerPresenter& presenter, StoryRepository& repository, IAudioPlayer& audioPlayer,
                 IModalStateChanger& changer, const IFoodMasterDataRepository& foods, ILogger& logger);

    const StoryTriggerSaveData& storyTriggerSaveData() const override { return m_SaveData; }
    StoryTriggerSaveData& storyTriggerSaveData() { return m_SaveData; }
    void SetStoryTriggerSaveData(StoryTriggerSaveData saveData) { m_SaveData = std::move(saveData); }
    bool enableEnding() const override { return m_SaveData.m_Ending; }
    ReadOnlyReactiveProperty<bool>& onSetNewFlag() override { return m_OnSetNewFlag; }

    const StoryTriggerData* AddSatisfaction(int customerId, int satisfaction,
                                            const std::vector<FoodSaveData>& eatFoodList) override;
    const StoryTriggerData* AddMainSatisfaction(int satisfaction) override;
    // The reference lasts only until somebody else is asked about.
    CustomerSaveData& GetCustomerData(int customerId);
    StoryNeedFoodData GetNeedFood(int customerId) override;
    bool CheckEnableEntry(int customerId) override { return NextStory(customerId) != nullptr; }

    std::vector<StoryListDetailViewData> GetStoryDetailViewData(int customerId);
    std::vector<StoryListDetailViewData> GetMainStoryViewData();
    std::vector<StoryListViewData> GetStoryListViewData();

    bool CheckNewCustomer(int customerId) override;
    // The player has looked them up: they are no longer new.
    void SetNewFlag(int characterId);
    bool CheckNew() override;

    const StoryTriggerData* GetStoryTriggerData(int talkId) const override;
    const StoryTriggerData* GetDebugData(int triggerId) const { return GetStoryTriggerData(triggerId); }
    bool GetEnableTimeZone(int talkId) const { return RowOf(talkId).m_EnableTimeZone; }
    int GetRewardRecipeId(int talkId) const override { return RowOf(talkId).m_AddFoodId; }
    int GetRequestRamenId(int talkId) const override { return RowOf(talkId).m_AddRequestRamenId; }

    void SetLastViewStoryId(int customerId, int lastViewTalkId) override;
    void SetLastViewMainStoryId(int lastViewTalkId) override;
    // True only the first time.
    bool SetEnding();
    void Load(StoryTriggerSaveData saveData) override;

private:
    const StoryTriggerData& RowOf(int talkId) const;
    const StoryTriggerData* NextStory(int customerId);
    void PublishNewFlag() { m_OnSetNewFlag.Force(CheckNew()); }
    void PlayMainStory();

    const std::vector<StoryTriggerData> m_Rows;
    const std::vector<CustomerMasterData> m_Customers;
    IStoryTriggerPresenter& m_Presenter;
    StoryRepository& m_Repository;
    IAudioPlayer& m_AudioPlayer;
    IModalStateChanger& m_Changer;
    const IFoodMasterDataRepository& m_Foods;
    ILogger& m_Logger;

    StoryTriggerSaveData m_SaveData;
    ReactiveProperty<bool> m_OnSetNewFlag;
};
}
