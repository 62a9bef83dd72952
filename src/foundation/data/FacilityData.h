#pragma once

#include "foundation/data/Enums.h"

#include <string>
#include <vector>

namespace Kettlemoor
{
// One level of something that can be bought for the shop. What the two values mean depends on the effect.
struct FacilityData
{
    int m_Id = 0;
    FacilityEffect m_Effect = FacilityEffect::Empty;
    // Tells facilities of the same effect apart.
    int m_EffectId = 0;
    float m_Float = 0;
    int m_Int = 0;
    bool m_DefaultEnable = false;
    bool m_Enable = false;
    int m_CoinAmount = 0;
    // Not offered in the list.
    bool m_Paid = false;
    // The level before this one; 0 for a first level.
    int m_NeedId = 0;
    std::string m_Name;
    std::string m_Explain;
    std::string m_AddInformation;
    std::string m_ListImageName;

    bool operator==(const FacilityData&) const = default;
};

// A row of the facility list: a first level and the levels that follow it.
struct FacilityViewData
{
    FacilityData m_FacilityData;
    std::vector<FacilityData> m_NextFacilityDataList;
    int m_CurrentLv = 0;
    int m_MaxLv = 0;

    bool operator==(const FacilityViewData&) const = default;
};
}
