#pragma once

#include "foundation/data/Enums.h"

#include <optional>
#include <string>
#include <vector>

namespace Kettlemoor
{
// An order that can come by telephone. A customer's orders follow each other by id.
struct DeliveryData
{
    int m_Id = 0;
    int m_CustomerId = 0;
    DeliveryType m_Type = DeliveryType::NORMAL;
    int m_RequestRamenId = -1;
    std::string m_OrderText;
    std::string m_DeliveryPlace;
    // Played after a correct delivery.
    int m_TalkId = 0;
    int m_KeyTalkId = 0;
    int m_Reward = 0;
    int m_Weight = 1;

    bool operator==(const DeliveryData&) const = default;
};

// The foods accepted in each slot of an order. A list with nothing but -1 in it is an unused slot.
struct DeliveryAnswerData
{
    int m_Id = 0;
    std::vector<int> m_AnswerList1;
    std::vector<int> m_AnswerList2;
    std::vector<int> m_AnswerList3;

    bool operator==(const DeliveryAnswerData&) const = default;
};

struct DeliveryCustomerSaveData
{
    int m_CustomerId = 0;
    int m_LastClearId = 0;

    bool operator==(const DeliveryCustomerSaveData&) const = default;
};

// The order that has gone out, and the foods sent; -1 for an empty slot.
struct DeliveryResultData
{
    std::optional<DeliveryData> m_DeliveryData;
    std::vector<int> m_FoodIdList;

    bool IsPending() const { return m_DeliveryData && m_DeliveryData->m_TalkId != 0; }

    bool operator==(const DeliveryResultData&) const = default;
};

struct DeliverySaveData
{
    std::vector<DeliveryCustomerSaveData> m_CustomerDataList;
    DeliveryResultData m_ResultData;
    // What is left of the trip.
    float m_WaitTimeMillisecond = 0;

    bool operator==(const DeliverySaveData&) const = default;
};

// The order that is ringing.
struct DeliveryViewData
{
    DeliveryData m_DeliveryData;
    // The number of slots.
    int m_EnableCookCount = 0;
    std::vector<FoodType> m_AnswerFoodTypeList;
    int m_RewardRecipeId = -1;
    // The right dishes can all be cooked now.
    bool m_EnableSuccess = false;
    int m_RequestRamenId = -1;

    bool operator==(const DeliveryViewData&) const = default;
};

struct DeliveryResultViewData
{
    DeliveryData m_DeliveryData;
    std::vector<int> m_FoodIdList;
    // Whether each food was accepted.
    std::vector<bool> m_ResultList;
    int m_EnableCount = 0;

    bool operator==(const DeliveryResultViewData&) const = default;
};
}
