/*
 * Boils a save down to named counts, so that two saves can be compared entry by entry without
 * knowing their structure. AReloadLosesNothing does so, and takes a missing name for zero and a
 * higher count for no loss. Hence each entry is made so that losing something lowers it, and flags
 * count as 0 or 1.
 */
#include "drive/monkey/Belongings.h"

#include "foundation/data/SaveData.h"

#include <fmt/format.h>

namespace Drive
{
using namespace Kettlemoor;

namespace
{
// A batch on the stove counts as cooked: it may be done by the time the shop has faded out.
void CountFoods(const SaveData& game, Belongings& counts)
{
    // Added up, not assigned, as slots with the same food share one entry.
    for (const FoodStock& slot : game.m_FoodStockList)
        counts[fmt::format("portions of food {}", slot.m_FoodId)] += slot.m_Count;
    for (const FoodSaveData& food : game.m_FoodSaveDataList)
    {
        counts[fmt::format("the recipe of food {}", food.m_FoodId)] = food.m_HasRecipe;
        counts[fmt::format("batches of food {}", food.m_FoodId)] = food.m_TotalCookCount;
    }
    // Has to follow the loop above, which assigns the batches and would wipe out what is added
    // here. With 5 batches cooked before and one of 10 portions on the stove, the food counts 6
    // batches and 10 portions more.
    for (const FoodMasterData& batch : game.m_FoodCookerSaveData.m_CookFoodList)
    {
        counts[fmt::format("portions of food {}", batch.m_Id)] += batch.m_CookCount;
        ++counts[fmt::format("batches of food {}", batch.m_Id)];
    }
}

void CountStories(const SaveData& game, Belongings& counts)
{
    for (const CustomerSaveData& customer : game.m_StoryTriggerSaveData.m_CustomerDataList)
    {
        counts[fmt::format("the place in customer {}'s story", customer.m_CustomerId)] = customer.m_LastViewTalkId;
        counts[fmt::format("customer {}'s satisfaction", customer.m_CustomerId)] = customer.m_Satisfaction;
    }

    // A due talk may wait in any of these places. All feed the same names, so a talk that moves
    // from one place to another over a reload is not taken for lost.
    std::vector<int> dueTalks{game.m_StoryPlayingData.m_TalkId, game.m_PlayingMainStorySaveData.m_TalkId,
                              game.m_StoryTriggerSaveData.m_MainStoryData.m_TalkId};
    for (const CustomerData& guest : game.m_CustomerDataList)
        if (guest.m_State == CustomerData::State::Story)
            dueTalks.push_back(guest.m_TalkData.value().m_PlayTalkId);
    if (const DeliveryResultData& trip = game.m_DeliverySaveData.m_ResultData; trip.IsPending())
        dueTalks.push_back(trip.m_DeliveryData->m_TalkId);
    // Talk 0 stands for none and counts 0, so it can never be missed.
    for (const int talkId : dueTalks)
        counts[fmt::format("talk {}, which was due", talkId)] = talkId != 0;

    counts["the ending"] = game.m_StoryTriggerSaveData.m_Ending;
}
}

Belongings BelongingsOf(const SaveData& game)
{
    Belongings counts{{"coins", game.m_PlayerData.m_Coin},
                      {"coins earned", game.m_PlayerData.m_TotalCoin},
                      {"shop levels", game.m_PlayerData.m_Level},
                      {"hint points", game.m_RamenHintSaveData.m_RamenHintPoint}};
    CountFoods(game, counts);
    CountStories(game, counts);
    for (const FacilityData& facility : game.m_FacilityDataList)
        counts[fmt::format("facility {}", facility.m_Id)] = facility.m_Enable;
    // Counts 1 when only one of the two flags is set and 2 when both are, so losing either shows.
    for (const RequestRamenSaveData& request : game.m_RequestRamenSaveDataList)
        counts[fmt::format("request {}", request.m_RequestRamenId)] = request.m_IsRequested + request.m_IsCreated;
    return counts;
}
}
