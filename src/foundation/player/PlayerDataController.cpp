/*
 * Keeps the coins and the level in one record and publishes a fresh view after each change. Earned
 * coins go to the purse and to the running total; the total alone decides the level, so spending
 * never lowers it.
 */
#include "foundation/player/PlayerDataController.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
constexpr int s_DebugShortfall = 10;

// Callers add in 64 bits, so a sum beyond the range of int is cut to coinMax before it is
// narrowed.
int ClampCoins(std::int64_t coins)
{
    return static_cast<int>(std::clamp<std::int64_t>(coins, 0, PlayerData::coinMax));
}
}

PlayerDataController::PlayerDataController(std::vector<ShopLevelData> shopLevelDataList, IParameter& parameter)
    : m_ShopLevelDataList(std::move(shopLevelDataList)), m_PlayerData{.m_Coin = parameter.m_DefaultCoin},
      m_OnUpdate({.m_Coin = parameter.m_DefaultCoin})
{
}

void PlayerDataController::SetPlayerData(const PlayerData& playerData)
{
    m_PlayerData = playerData;
    PublishUpdate();
}

void PlayerDataController::AddCoin(int coin)
{
    m_PlayerData.m_Coin = ClampCoins(std::int64_t{m_PlayerData.m_Coin} + coin);
    m_PlayerData.m_TotalCoin = ClampCoins(std::int64_t{m_PlayerData.m_TotalCoin} + coin);
    CheckLevelUp();
    PublishUpdate();
}

void PlayerDataController::SubCoin(int price)
{
    m_PlayerData.m_Coin = ClampCoins(std::int64_t{m_PlayerData.m_Coin} - price);
    PublishUpdate();
}

// With a threshold of 500 the total becomes 490, so ten more coins raise the level. At the highest
// level the total is left alone.
void PlayerDataController::SetLevelDebug(int value)
{
    m_PlayerData.m_Level = std::clamp(value, 1, PlayerData::levelMax);
    if (m_PlayerData.m_Level < PlayerData::levelMax)
        m_PlayerData.m_TotalCoin = ClampCoins(CurrentThreshold() - s_DebugShortfall);
    m_OnLevelUp.Publish();
    PublishUpdate();
}

// One level per credit: a large payment climbs as its coins land.
void PlayerDataController::CheckLevelUp()
{
    if (m_PlayerData.m_Level >= PlayerData::levelMax || m_PlayerData.m_TotalCoin < CurrentThreshold())
        return;
    ++m_PlayerData.m_Level;
    m_OnLevelUp.Publish();
}
}
