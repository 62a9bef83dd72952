#pragma once

#include "engine/core/Geometry.h"
#include "foundation/data/FoodData.h"
#include "foundation/data/SeatData.h"
#include "foundation/data/StoryData.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Kettlemoor
{
// Someone who lives in the town. The id is also their id in stories.
struct CustomerMasterData
{
    // A Mob is a walk-in, any number at a time. A Main is a regular with stories of their own.
    enum class CustomerType
    {
        Empty,
        Mob,
        Main,
    };

    int m_Id = 0;
    std::string m_Name;
    CustomerType m_Type = CustomerType::Empty;
    // The weekdays on which they come.
    std::vector<TimeZone> m_TimeZone;
    std::vector<int> m_FavoriteFoodIdList;
    std::string m_Explain;
    int m_Weight = 0;
    bool m_CanEntry = false;
    int m_BgId = 0;
    // Visits from one story hint to the next.
    int m_HintCount = 0;
    int m_OrderWait = 1000;
    int m_EatWait = 5000;

    bool IsFavorite(int foodId) const { return std::ranges::count(m_FavoriteFoodIdList, foodId) > 0; }

    bool operator==(const CustomerMasterData&) const = default;
};

// A served dish and the milliseconds spent on it.
struct FoodEatTimer
{
    FoodMasterData m_FoodData;
    float m_EatTime = 0;
    float m_EatMaxTime = 0;

    float eatTime() const { return ate() ? m_EatMaxTime : m_EatTime; }
    bool ate() const { return m_EatTime > m_EatMaxTime; }

    bool operator==(const FoodEatTimer&) const = default;
};

// The story that a guest has stayed behind to tell.
struct CustomerTalkData
{
    int m_CustomerId = 0;
    std::string m_CustomerGuid;
    int m_PlayTalkId = 0;
    int m_AddMainSatisfaction = 0;
    int m_RequestRamenId = -1;

    bool operator==(const CustomerTalkData&) const = default;
};

// One guest's visit.
struct CustomerData
{
    enum class State
    {
        Empty,
        Entry,
        Sit,
        Order,
        Eat,
        Payment,
        Story,
        StoryWait,
        Leave,
        Destroy,
    };

    std::string m_Guid;
    State m_State = State::Empty;
    std::vector<FoodEatTimer> m_OrderFoodList;
    // Milliseconds until they ask for more.
    float m_OrderTime = 0;
    CustomerMasterData m_Data;
    SeatIndexData m_SeatData;
    // Ordered and not yet served.
    std::optional<FoodMasterData> m_NextFoodData;
    std::optional<CustomerTalkData> m_TalkData;
    StoryNeedFoodData m_NeedFoodData;
    bool m_HasAlreadyBeenRefilled = false;
    // Means something only in the two story states, where -1 is none.
    int m_RequestRamenId = 0;

    bool operator==(const CustomerData&) const = default;
};

std::string_view ToString(CustomerData::State value);

// The arrival timer, in seconds.
struct CustomerControllData
{
    float m_SpanMax = 0;
    float m_SpanMin = 0;
    float m_SpanTime = 0;
    // Arrivals since the bounds last grew.
    int m_CustomerCount = 0;

    bool operator==(const CustomerControllData&) const = default;
};

// Counts a customer's visits toward their next story hint.
struct CustomerHintControllData
{
    int m_CustomerID = 0;
    int m_EnterCount = 0;
    bool m_OpenHint = false;
    int m_HintCount = 0;

    bool operator==(const CustomerHintControllData&) const = default;
};

// A guest asking for a dish.
struct OrderData
{
    // The guest's guid.
    std::string m_CustomerId;
    CustomerMasterData m_CustomerData;
    // What they have been served so far.
    std::vector<FoodMasterData> m_OrderedFoodList;
    bool m_IsRefill = false;

    bool operator==(const OrderData&) const = default;
};

struct CustomerPaymentResultData
{
    std::string m_CustomerGuid;
    int m_MasterId = 0;
    int m_AddCoin = 0;
    int m_AddSatisfaction = 0;
    std::vector<int> m_EatFoodIdList;
    // Where the tap fell, and the coins set off from.
    Engine::Vec2 m_CoinGeneratePosition;

    bool operator==(const CustomerPaymentResultData&) const = default;
};
}
