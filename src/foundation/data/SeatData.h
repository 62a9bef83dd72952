#pragma once

#include "foundation/data/Enums.h"

#include <string>
#include <vector>

namespace Kettlemoor
{
// A seat's number, from 1.
struct SeatIndexData
{
    int m_Id = 1;

    bool operator==(const SeatIndexData&) const = default;
};

struct SeatData
{
    // The effect id of the facility that provides the seat.
    int m_FacilityId = 0;
    bool m_Enable = false;
    SeatIndexData m_Data;
    // The guid of whoever holds the seat; empty for nobody.
    std::string m_CustomerId;
    int m_DishCount = 0;
    std::vector<FoodType> m_EatFoodTypeList;

    bool IsFree() const { return m_Enable && m_CustomerId.empty() && m_DishCount <= 0; }
    void RemoveCustomer() { m_CustomerId.clear(); }
    void RemoveDish() { m_DishCount = 0; }

    bool operator==(const SeatData&) const = default;
};

// The sink: loads waiting, loads being washed, and what else the washer-up is busy with.
struct DishWashData
{
    int m_DishCount = 0;
    int m_WashCount = 0;
    bool m_IsDelivery = false;
    bool m_IsCooking = false;

    bool operator==(const DishWashData&) const = default;
};
}
