/*
 * Fills the two kinds of row in the request list from the same detail data, once, on construction.
 * An open request takes its name from the "Ramen" table and shows the customer as its main
 * picture. A developed one is named after the finished food in the "Food" table, with the food as
 * its main picture and the customer as a small icon.
 */
#include "ramen/requests/RequestRamenContent.h"

#include "foundation/LoadUtility.h"
#include "foundation/data/FoodData.h"

namespace Kettlemoor
{
RequestRamenContent::RequestRamenContent(Node& node, const RequestRamenDetailData& data) : Component(node)
{
    const RequestRamenData& request = data.m_RequestRamenData;
    // Request 7 becomes the node "Request7", while its developed row would be "Created7".
    node.SetName(Format("Request{0}", request.m_Id));
    LoadUtility::LoadCustomerInformationIcon(Part<Image>("m_Image"), request.m_CustomerId);
    Part<Label>("m_RequestRamenName").Bind("Ramen", request.m_RequestName);
    Part<Label>("m_NeedPoint").SetText(std::to_string(request.m_NeedPoint));
    Part("m_NewIcon").SetActive(data.m_IsNew);
}

RequestRamenCreatedContent::RequestRamenCreatedContent(Node& node, const RequestRamenDetailData& data) : Component(node)
{
    const int foodId = data.m_CreateRamenData.m_AddFoodId;
    node.SetName(Format("Created{0}", data.m_RequestRamenData.m_Id));
    LoadImage(foodId, data.m_RequestRamenData.m_CustomerId);
    Part<Label>("m_RequestRamenName").Bind("Food", FoodMasterData::NameKeyOf(foodId));
}

void RequestRamenCreatedContent::LoadImage(int foodId, int requestCustomerId)
{
    LoadUtility::LoadFoodIcon(Part<Image>("m_Image"), foodId);
    LoadUtility::LoadCustomerIcon(Part<Image>("m_RequestCustomerIcon"), requestCustomerId);
}
}
