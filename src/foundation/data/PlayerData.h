#pragma once

#include "foundation/data/DatetimeFormat.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Kettlemoor
{
// A shop level, and the coins ever earned that complete it.
struct ShopLevelData
{
    int m_Level = 0;
    int m_Coin = 0;

    bool operator==(const ShopLevelData&) const = default;
};

// The coins that complete a level. A level without a row is a std::invalid_argument.
int ThresholdOf(const std::vector<ShopLevelData>& levels, int level);

struct PlayerData
{
    static constexpr int levelMax = 99;
    static constexpr int coinMax = 9'999'999;

    int m_Coin = 0;
    int m_Level = 1;
    int m_TotalCoin = 0;

    int staminaMax() const { return std::min(m_Level + 14, 999); }

    bool operator==(const PlayerData&) const = default;
};

struct PlayerViewData
{
    int m_Level = 1;
    int m_Coin = 0;
    // Progress through the level. It passes 1 while a large payment is still climbing.
    float m_Gauge = 0;

    static PlayerViewData From(const PlayerData& player, const std::vector<ShopLevelData>& levels);

    bool operator==(const PlayerViewData&) const = default;
};

struct StaminaData
{
    int m_Stamina = 15;
    // When the point now being regained began.
    std::string m_RecoverStartTime = DatetimeFormat::unset;

    bool operator==(const StaminaData&) const = default;
};

struct StaminaViewData
{
    int m_Stamina = 0;
    int m_StaminaMax = 0;
    float m_Gauge = 0;
    // Until it is full.
    Engine::TimeSpan m_RecoverSpan;
    std::string m_RecoverSpanStr;

    static StaminaViewData From(int stamina, int staminaMax, Engine::TimeSpan recoverSpan);

    bool operator==(const StaminaViewData&) const = default;
};

// Counts loads of the save toward the next request for a review.
struct ReviewData
{
    int m_LoadCount = 0;
    int m_RequestReviewFrequency = 4;

    bool operator==(const ReviewData&) const = default;
};
}
