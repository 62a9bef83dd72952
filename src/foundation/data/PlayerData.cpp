/*
 * Turns player and stamina numbers into values for display, taking the bounds of a level from the
 * shop level table.
 */
#include "foundation/data/PlayerData.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Kettlemoor
{
int ThresholdOf(const std::vector<ShopLevelData>& levels, int level)
{
    for (const ShopLevelData& row : levels)
    {
        if (row.m_Level == level)
            return row.m_Coin;
    }
    throw std::invalid_argument(fmt::format("there is no shop level {}", level));
}

PlayerViewData PlayerViewData::From(const PlayerData& player, const std::vector<ShopLevelData>& levels)
{
    // Level 1 begins at 0 coins, a later level where the one before it ended. If 100 coins
    // complete level 1 and 300 level 2, a total of 150 gives 50 / 200, a gauge of 0.25.
    const int from = player.m_Level > 1 ? ThresholdOf(levels, player.m_Level - 1) : 0;
    const int to = ThresholdOf(levels, player.m_Level);
    // A level with no span shows as full, which also avoids a division by zero.
    const float gauge = to > from ? static_cast<float>(player.m_TotalCoin - from) / static_cast<float>(to - from) : 1;
    return {player.m_Level, player.m_Coin, gauge};
}

StaminaViewData StaminaViewData::From(int stamina, int staminaMax, Engine::TimeSpan recoverSpan)
{
    const float gauge = static_cast<float>(stamina) / static_cast<float>(staminaMax);
    return {stamina, staminaMax, gauge, recoverSpan, DatetimeFormat::Countdown(recoverSpan)};
}
}
