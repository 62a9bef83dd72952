#pragma once

#include "foundation/data/CustomerData.h"
#include "foundation/data/DeliveryData.h"
#include "foundation/data/FacilityData.h"
#include "foundation/data/FindById.h"
#include "foundation/data/FoodData.h"
#include "foundation/data/Parameter.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/RamenData.h"
#include "foundation/data/StoryData.h"

namespace Kettlemoor
{
// The game's fixed content, each list in the order of its file. Services that change a record copy it first.
struct MasterData
{
    std::vector<ShopLevelData> m_ShopLevelDataList;
    std::vector<FacilityData> m_FacilityDataList;
    std::vector<FoodMasterData> m_FoodDataList;
    std::vector<CustomerMasterData> m_CustomerDataList;
    std::vector<BaseRamenData> m_BaseRamenDataList;
    std::vector<IngredientData> m_IngredientDataList;
    std::vector<CreateRamenData> m_CreateRamenDataList;
    std::vector<RamenHintData> m_RamenHintDataList;
    std::vector<RequestRamenData> m_RequestRamenDataList;
    std::vector<DeliveryData> m_DeliveryDataList;
    std::vector<DeliveryAnswerData> m_DeliveryAnswerDataList;
    std::vector<StoryData> m_StoryDataList;
    std::vector<StoryTriggerData> m_StoryTriggerDataList;
    Parameter m_Parameter;

    // Reads master/<Name>Asset.json. What is missing or malformed is a ContentError naming the file and the record.
    static MasterData Load(const std::string& assetsFolder);
};
}
