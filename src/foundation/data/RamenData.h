#pragma once

#include "foundation/data/DatetimeFormat.h"
#include "foundation/data/Enums.h"

#include <string>
#include <vector>

namespace Kettlemoor
{
struct ChangeSoupState
{
    IngredientType m_Type = IngredientType::Normal;
    ChangeSoup m_SoupState = ChangeSoup::STAY;

    bool operator==(const ChangeSoupState&) const = default;
};

// A soup that a development starts from, once its food can be cooked.
struct BaseRamenData
{
    int m_Id = 0;
    int m_FoodId = 0;
    std::string m_ImageName;
    std::string m_BaseRamenDesc;
    std::vector<ChangeSoupState> m_NgSoupList;

    // Stands for no choice yet.
    static BaseRamenData Empty() { return {.m_Id = -1, .m_FoodId = -1}; }
    bool IsEmpty() const { return m_Id == -1; }

    bool operator==(const BaseRamenData&) const = default;
};

struct IngredientData
{
    int m_Id = 0;
    IngredientType m_Type = IngredientType::Normal;
    std::string m_IngredientName;
    int m_FoodId = 0;
    bool m_IsOpen = false;

    // What an empty slot holds.
    static IngredientData Empty() { return {.m_Id = -1, .m_FoodId = -1}; }
    bool IsEmpty() const { return m_Id == -1; }

    bool operator==(const IngredientData&) const = default;
};

// A ramen to develop: the right answer, and the food it adds to the menu.
struct CreateRamenData
{
    int m_Id = 0;
    int m_BaseRamenId = 0;
    int m_AddFoodId = 0;
    std::vector<int> m_IngredientList;
    // Granted for a failed attempt.
    int m_HintPoint = 0;
    std::string m_RamenCreateTips;
    int m_EnableSelectCount = 0;

    bool operator==(const CreateRamenData&) const = default;
};

struct RamenHintData
{
    static constexpr int unusedSlot = -1;

    int m_Id = 0;
    int m_CreateRamenId = 0;
    std::string m_RamenHintDesc;
    // The price of the base's hint, then of each ingredient's. An unused slot ends the sheet.
    std::vector<int> m_NeedPoint;

    bool operator==(const RamenHintData&) const = default;
};

// A customer's wish for a new ramen.
struct RequestRamenData
{
    static constexpr int emptyId = -1;

    int m_Id = 0;
    int m_CustomerId = 0;
    std::string m_RequestName;
    std::string m_RequesDesc;
    int m_CreateRamenId = 0;
    // Spent on each attempt.
    int m_NeedPoint = 0;
    int m_ResponseCustomerId = 0;
    std::string m_ResponseMessage;
    int m_CreatedSort = 0;
    int m_UncreatedSort = 0;

    bool operator==(const RequestRamenData&) const = default;
};

struct RequestRamenSaveData
{
    int m_RequestRamenId = 0;
    bool m_IsRequested = false;
    bool m_IsCreated = false;
    bool m_IsNew = true;

    bool operator==(const RequestRamenSaveData&) const = default;
};

struct RamenCreatePointData
{
    int m_RamenCreatePoint = 20;
    // When the point now being regained began.
    std::string m_RecoverStartTime = DatetimeFormat::unset;

    bool operator==(const RamenCreatePointData&) const = default;
};

// The slots bought on one hint sheet.
struct RamenHintOpenData
{
    int m_HintId = 0;
    std::vector<int> m_OpenHintList;

    bool operator==(const RamenHintOpenData&) const = default;
};

struct RamenHintSaveData
{
    int m_RamenHintPoint = 0;
    std::vector<RamenHintOpenData> m_RamenHintOpenDataList;

    bool operator==(const RamenHintSaveData&) const = default;
};
}
