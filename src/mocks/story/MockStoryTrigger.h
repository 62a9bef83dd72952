/*
 * Stands in for the story trigger with fixed answers, so that code written against the interface
 * can run without story data. Row lookups hand out one canned row whatever id they get, the
 * satisfaction calls return null and the view lists come back empty. Only the save data can be
 * replaced, and enableEnding reads its flag from there.
 */
#pragma once

#include "foundation/contracts/Story.h"

namespace Kettlemoor
{
// Nobody's story ever comes due.
class MockStoryTrigger : public IStoryTrigger
{
public:
    const StoryTriggerSaveData& storyTriggerSaveData() const override { return m_SaveData; }
    // This is the way to put save data in, since Load ignores what it is given.
    void SetStoryTriggerSaveData(StoryTriggerSaveData saveData) { m_SaveData = std::move(saveData); }
    bool enableEnding() const override { return m_SaveData.m_Ending; }
    ReadOnlyReactiveProperty<bool>& onSetNewFlag() override { return m_OnSetNewFlag; }

    const StoryTriggerData* AddSatisfaction(int, int, const std::vector<FoodSaveData>&) override { return nullptr; }
    const StoryTriggerData* AddMainSatisfaction(int) override { return nullptr; }
    CustomerSaveData GetCustomerData(int) const { return {.m_CustomerId = 1}; }
    StoryNeedFoodData GetNeedFood(int) override { return {}; }
    bool CheckEnableEntry(int) override { return true; }

    std::vector<StoryListDetailViewData> GetStoryDetailViewData(int) const { return {}; }
    std::vector<StoryListDetailViewData> GetMainStoryViewData() const { return {}; }
    std::vector<StoryListViewData> GetStoryListViewData() const { return {}; }

    bool CheckNewCustomer(int) override { return false; }
    void SetNewFlag(int) {}
    bool CheckNew() override { return false; }

    // The row is a member, so the pointer is good for as long as the mock lives.
    const StoryTriggerData* GetStoryTriggerData(int) const override { return &m_Row; }
    const StoryTriggerData* GetDebugData(int) const { return &m_Row; }
    bool GetEnableTimeZone(int) const { return false; }
    int GetRewardRecipeId(int) const override { return -1; }
    int GetRequestRamenId(int) const override { return -1; }

    void SetLastViewStoryId(int, int) override {}
    void SetLastViewMainStoryId(int) override {}
    // Leaves m_Ending as it was, so a caller that needs the ending sets it through the save data.
    bool SetEnding() { return false; }
    void Load(StoryTriggerSaveData) override {}

private:
    const StoryTriggerData m_Row{
        .m_Id = 1, .m_CharacterId = 1, .m_TalkId = 1, .m_NeedSatisfaction = 1, .m_AddMainCount = 1, .m_BgId = 1};
    StoryTriggerSaveData m_SaveData;
    ReactiveProperty<bool> m_OnSetNewFlag;
};
}
