/*
 * Holds three tables of one row each, tied together by id: the request names customer 1 and
 * created ramen 1, and both are found in the other lists. An id changed in one list must be
 * changed where the request points to it.
 */
#pragma once

#include "foundation/data/CustomerData.h"
#include "foundation/data/RamenData.h"

// One customer, with one request and its answer.
namespace Kettlemoor::MockRamenData
{
inline const std::vector<CustomerMasterData> customerDataList{{
    .m_Id = 1,
    .m_Name = "ラーメン1",
    .m_Type = CustomerMasterData::CustomerType::Main,
    .m_TimeZone = {TimeZone::Sunday, TimeZone::Monday, TimeZone::Tuesday},
    .m_FavoriteFoodIdList = {1},
    .m_Explain = "explain",
    .m_Weight = 250,
    .m_CanEntry = true,
    .m_BgId = 1,
    .m_HintCount = -1,
}};

inline const std::vector<CreateRamenData> createRamenDataList{{
    .m_Id = 1,
    .m_BaseRamenId = 1,
    .m_AddFoodId = 1,
    .m_IngredientList = {1, 2, 3, 4},
    .m_HintPoint = 10,
    .m_RamenCreateTips = "tips",
    .m_EnableSelectCount = 3,
}};

// The responding customer, 90, has no row in customerDataList, so a search for it there finds
// nothing.
inline const std::vector<RequestRamenData> requestRamenDataList{{
    .m_Id = 1,
    .m_CustomerId = 1,
    .m_RequestName = "要望1",
    .m_RequesDesc = "要望詳細1",
    .m_CreateRamenId = 1,
    .m_NeedPoint = 10,
    .m_ResponseCustomerId = 90,
    .m_ResponseMessage = "受領1",
}};
}
