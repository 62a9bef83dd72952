/*
 * Gathers the state of a running game into one value that can be stored and compared. Most of the
 * detail lives in the records it is made of, while the JSON keys and their order come from the
 * matching rows in RecordFields.h. A smaller struct carries the facilities alone.
 */
#pragma once

#include "foundation/data/CustomerData.h"
#include "foundation/data/DeliveryData.h"
#include "foundation/data/FacilityData.h"
#include "foundation/data/FoodData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/RamenData.h"
#include "foundation/data/SeatData.h"
#include "foundation/data/StoryData.h"
#include "foundation/data/TimeZoneData.h"

namespace Kettlemoor
{
// The whole state of a game, in the order of the save file.
struct SaveData
{
    CustomerControllData m_CustomerControllData;
    // A fresh record has level 1 and 0 coins; Parameter::m_DefaultCoin is not applied here.
    PlayerData m_PlayerData;
    // Starts at 15 points, which is the full amount at level 1.
    StaminaData m_StaminaData;
    std::vector<FacilityData> m_FacilityDataList;
    DishWashData m_DishWashData;
    std::vector<CustomerData> m_CustomerDataList;
    std::vector<SeatData> m_SeatDataList;
    std::vector<FoodStock> m_FoodStockList;
    ReservedFoodData m_ReservedFoodData;
    StoryTriggerSaveData m_StoryTriggerSaveData;
    StoryPlayingData m_StoryPlayingData;
    MainStorySaveData m_PlayingMainStorySaveData;
    std::vector<FoodSaveData> m_FoodSaveDataList;
    bool m_FoodComplete = false;
    FoodCookerSaveData m_FoodCookerSaveData;
    DeliverySaveData m_DeliverySaveData;
    TimeZoneData m_TimeZoneData;
    ReviewData m_ReviewData;
    std::vector<RequestRamenSaveData> m_RequestRamenSaveDataList;
    RamenCreatePointData m_RamenCreatePointSaveData;
    RamenHintSaveData m_RamenHintSaveData;
    // Whole content records rather than ids, so the m_IsOpen of each ingredient is saved with it.
    std::vector<IngredientData> m_IngredientSaveDataList;
    std::vector<CustomerHintControllData> m_CustomerHintControllDataList;
    bool m_IsFinishFirstRewardAd = false;
    bool m_IsTutorial = false;
    bool m_IsFinishFirstRamenRequest = false;
    bool m_IsFinishFirstRamenCreate = false;
    std::string m_SaveTime;

    // Lists compare element by element, so the same records in another order count as a different
    // state.
    bool operator==(const SaveData&) const = default;
};

// All that is kept of a game whose tutorial is not over.
struct FacilitySaveData
{
    std::vector<FacilityData> m_FacilityDataList;

    bool operator==(const FacilitySaveData&) const = default;
};
}
