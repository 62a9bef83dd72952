/*
 * Builds the game's content from the JSON files under assetsFolder/master, one for each list and
 * one for the tuning values. A list file is an object that holds its records under m_DataList, and
 * the wrapper types here serve only to peel off that outer layer. Once everything is read, two
 * passes adjust the facilities and the deliveries.
 */
#include "foundation/data/MasterData.h"

#include "foundation/data/RecordFields.h"

namespace Kettlemoor
{
namespace
{
template <class Record>
struct ListAsset
{
    std::vector<Record> m_DataList;
};

struct ParameterAsset
{
    Parameter m_Parameter;
};
}

namespace Json
{
template <class T>
struct Fields<ListAsset<T>>
{
    static void Each(auto& record, auto visit) { JSON_FIELD(m_DataList) }
};

JSON_RECORD(ParameterAsset, m_Parameter);
}

MasterData MasterData::Load(const std::string& assetsFolder)
{
    const auto pathOf = [&](const char* name) { return assetsFolder + "/master/" + name + "Asset.json"; };
    // Record is deduced from the list passed in, so the member decides how its file is parsed:
    // "Food" reads master/FoodAsset.json as FoodMasterData.
    const auto load = [&]<class Record>(const char* name, std::vector<Record>& list) {
        list = Json::LoadContent<ListAsset<Record>>(pathOf(name)).m_DataList;
    };

    MasterData data;
    load("ShopLevel", data.m_ShopLevelDataList);
    load("Facility", data.m_FacilityDataList);
    load("Food", data.m_FoodDataList);
    load("Customer", data.m_CustomerDataList);
    load("BaseRamen", data.m_BaseRamenDataList);
    load("Ingredient", data.m_IngredientDataList);
    load("CreateRamen", data.m_CreateRamenDataList);
    load("RamenHint", data.m_RamenHintDataList);
    load("RequestRamen", data.m_RequestRamenDataList);
    load("Delivery", data.m_DeliveryDataList);
    load("DeliveryAnswer", data.m_DeliveryAnswerDataList);
    load("StoryData", data.m_StoryDataList);
    load("StoryTrigger", data.m_StoryTriggerDataList);
    data.m_Parameter = Json::LoadContent<ParameterAsset>(pathOf("Parameter")).m_Parameter;

    for (FacilityData& facility : data.m_FacilityDataList)
        facility.m_Enable = facility.m_Enable || facility.m_DefaultEnable;
    // Weights below 1 are raised: 0 or -2 becomes 1, while 5 stays 5.
    for (DeliveryData& order : data.m_DeliveryDataList)
        order.m_Weight = std::max(order.m_Weight, 1);
    return data;
}
}
