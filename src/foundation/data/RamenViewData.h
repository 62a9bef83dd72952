#pragma once

#include "foundation/data/FoodData.h"
#include "foundation/data/RamenData.h"

#include <string>
#include <vector>

namespace Kettlemoor
{
struct RamenCreatePointViewData
{
    int m_RamenCreatePoint = 0;
    int m_RamenCreatePointMax = 0;
    float m_Gauge = 0;
    // Until they are full.
    Engine::TimeSpan m_RecoverSpan;
    std::string m_RecoverSpanStr;

    static RamenCreatePointViewData From(int points, int pointsMax, Engine::TimeSpan recoverSpan)
    {
        const float gauge = static_cast<float>(points) / static_cast<float>(pointsMax);
        return {points, pointsMax, gauge, recoverSpan, DatetimeFormat::Countdown(recoverSpan)};
    }

    bool operator==(const RamenCreatePointViewData&) const = default;
};

struct BaseRamenViewData
{
    BaseRamenData m_BaseRamenData;
    std::string m_NameKey;
    // The chosen ingredients rule it out.
    bool m_NgRamen = false;

    bool operator==(const BaseRamenViewData&) const = default;
};

struct IngredientViewData
{
    IngredientData m_IngredientData;
    RecipeViewData m_RecipeViewData;
    // True when it is blocked, whatever the name suggests.
    bool m_Enable = false;

    bool operator==(const IngredientViewData&) const = default;
};

// A hint sheet with its answers, and which of them have been bought.
struct RamenHintViewData
{
    RamenHintData m_RamenHintData;
    int m_RequestCustomerId = 0;
    std::string m_RequestRamenDesc;
    std::string m_BaseRamenImageName;
    std::string m_BaseRamenNameKey;
    std::vector<int> m_IngredientIdList;
    std::vector<std::string> m_IngredientNameKeyList;
    std::vector<int> m_OpenHintList;

    bool operator==(const RamenHintViewData&) const = default;
};

// The sheet of a request that has been answered.
struct RequestRamenCreatedViewData
{
    int m_CreatedRamenFoodId = 0;
    std::string m_BaseRamenImageName;
    std::string m_RequesRamenDesc;
    int m_RequestCustomerId = 0;
    int m_BaseRamenFoodId = 0;
    std::vector<std::string> m_IngredientNamekeyList;
    std::vector<int> m_IngredientIdList;

    bool operator==(const RequestRamenCreatedViewData&) const = default;
};
}
