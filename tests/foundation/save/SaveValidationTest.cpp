/*
 * Checks loaded saves against the master data, from both sides: odd but harmless values must pass,
 * and values that contradict the content or one another must throw. The refusals start from the
 * busy save, which is valid apart from the one change made to it, so the expected message can be
 * tied to that change. Anyone who adds a validation rule has to keep both the fresh and the busy
 * save passing.
 */
#include "foundation/save/SaveValidation.h"

#include "foundation/save/Samples.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
TEST(SaveValidation, PassesWhatTheGameCanWrite)
{
    EXPECT_NO_THROW(ValidateSave(SaveText::ReadSaveData(Samples::FreshJson()), Samples::Master()));

    SaveData save = Samples::Busy();
    // Ids without a match are tolerated for facilities and ingredients, unlike those of customers,
    // talks and deliveries in the next test. A negative hint balance and an unreadable save time
    // are let through too.
    save.m_FacilityDataList[0].m_EffectId = 777;
    save.m_IngredientSaveDataList[0].m_Id = 777;
    save.m_RamenHintSaveData.m_RamenHintPoint = -5;
    save.m_SaveTime = "not a time";
    EXPECT_NO_THROW(ValidateSave(save, Samples::Master()));

    // A row that carries a request has no lines, and is "playing" while its receipt is open.
    for (const StoryTriggerData& row : Samples::Master().m_StoryTriggerDataList)
    {
        // Other fields stay as set above, so a failure in this loop comes from the row whose talk
        // id is printed.
        save.m_StoryPlayingData = {row.m_CharacterId, row.m_TalkId, row.m_AddMainCount, row.m_AddRequestRamenId};
        EXPECT_NO_THROW(ValidateSave(save, Samples::Master())) << row.m_TalkId;
    }
}

TEST(SaveValidation, RefusesWhatWouldBreakAService)
{
    // Lambdas without captures convert to plain function pointers, which keeps the table simple.
    // Several entries break an agreement between two records and not a single value: a stock count
    // of 0 is wrong because one portion is reserved, guid "b2" because the second guest has it,
    // and seat id 2 because another seat bears that number. Levels 0 and 100 lie just outside the
    // accepted range.
    const std::pair<void (*)(SaveData&), const char*> cases[] = {
        {[](SaveData& s) { s.m_PlayerData.m_Level = 0; }, "shop level"},
        {[](SaveData& s) { s.m_PlayerData.m_Level = 100; }, "shop level"},
        {[](SaveData& s) { s = {}; }, "too few seats"},
        {[](SaveData& s) { s.m_SeatDataList[0].m_Data.m_Id = 13; }, "seat's number"},
        {[](SaveData& s) { s.m_SeatDataList[0].m_Data.m_Id = 2; }, "listed twice"},
        {[](SaveData& s) { s.m_FoodStockList.pop_back(); }, "stock slots"},
        {[](SaveData& s) { s.m_FoodStockList[0].m_Count = 0; }, "more is reserved"},
        {[](SaveData& s) { s.m_ReservedFoodData = {}; }, "not reserved"},
        {[](SaveData& s) { s.m_CustomerDataList[0].m_SeatData.m_Id = 0; }, "guest's seat"},
        {[](SaveData& s) { s.m_CustomerDataList[0].m_Data.m_Id = 777; }, "no such customer"},
        {[](SaveData& s) { s.m_CustomerDataList[0].m_Data.m_Id = StoryEntity::mainStoryId; }, "no such customer"},
        {[](SaveData& s) { s.m_FoodStockList[0].m_FoodData.m_Id = 5; }, "two foods at once"},
        {[](SaveData& s) { s.m_FoodCookerSaveData.m_CookFoodList = {{.m_Id = 5}, {.m_Id = 6}}; }, "no slot for"},
        {[](SaveData& s) { s.m_CustomerDataList[0].m_Guid = "b2"; }, "guid"},
        {[](SaveData& s) { s.m_CustomerDataList[0].m_OrderFoodList.resize(3); }, "guest's dishes"},
        {[](SaveData& s) { s.m_CustomerDataList[1].m_State = CustomerData::State::Order; }, "ordered nothing"},
        {[](SaveData& s) { s.m_CustomerDataList[1].m_TalkData.reset(); }, "no story"},
        {[](SaveData& s) { s.m_StoryPlayingData.m_TalkId = 7; }, "no such talk"},
        {[](SaveData& s) { s.m_StoryPlayingData.m_CustomerId = 1; }, "no such talk"},
        {[](SaveData& s) { s.m_PlayingMainStorySaveData.m_TalkId = 7; }, "no such talk"},
        {[](SaveData& s) { s.m_StoryTriggerSaveData.m_MainStoryData.m_TalkId = 7; }, "no such talk"},
        {[](SaveData& s) { s.m_DeliverySaveData.m_ResultData.m_DeliveryData->m_TalkId = 7; }, "no such talk"},
        {[](SaveData& s) { s.m_DeliverySaveData.m_ResultData.m_DeliveryData->m_Id = 777; }, "no such delivery"},
        {[](SaveData& s) { s.m_IsTutorial = true; }, "tutorial"},
        {[](SaveData& s) { s.m_TimeZoneData.m_TimeZone = TimeZone{8}; }, "weekday"},
    };
    for (const auto& [damage, message] : cases)
    {
        // A new copy for each entry, so that damage does not add up from one case to the next.
        SaveData save = Samples::Busy();
        damage(save);
        // The message is compared as well as the type, since a save refused for another reason
        // would otherwise count as a success.
        EXPECT_THAT([&] { ValidateSave(save, Samples::Master()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}
}
}
