#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/CustomerData.h"
#include "foundation/data/FacilityData.h"
#include "foundation/data/Parameter.h"
#include "foundation/data/PlayerData.h"

namespace Kettlemoor
{
// The player's purse and the shop's level, which rises with the coins ever earned. One per game scene.
class PlayerDataController
{
public:
    PlayerDataController(std::vector<ShopLevelData> shopLevelDataList, IParameter& parameter);

    // After every change.
    ReadOnlyReactiveProperty<PlayerViewData>& onUpdate() { return m_OnUpdate; }
    Observable<CustomerPaymentResultData>& onGenerateCoin() { return m_OnGenerateCoin; }
    // The new level is already stored, and onUpdate follows.
    Observable<>& onLevelUp() { return m_OnLevelUp; }

    const PlayerData& playerData() const { return m_PlayerData; }
    void SetPlayerData(const PlayerData& playerData);
    int GetHaveCoin() const { return m_PlayerData.m_Coin; }
    PlayerViewData CreateViewData() const { return PlayerViewData::From(m_PlayerData, m_ShopLevelDataList); }

    // Sets a payment's coins flying. Each is credited as it lands.
    void GenerateCoin(const CustomerPaymentResultData& resultData) { m_OnGenerateCoin.Publish(resultData); }
    void AddCoin(int coin);
    // Spending more than there is leaves nothing.
    void SubCoin(int price);
    void UpdateFromFoodData(const FoodMasterData& foodData) { SubCoin(foodData.m_Cost); }
    void UpdateFromFacilityData(const FacilityData& facilityData) { SubCoin(facilityData.m_CoinAmount); }
    // Leaves the shop a few coins short of the level after.
    void SetLevelDebug(int value);

private:
    void CheckLevelUp();
    int CurrentThreshold() const { return ThresholdOf(m_ShopLevelDataList, m_PlayerData.m_Level); }
    void PublishUpdate() { m_OnUpdate.Force(CreateViewData()); }

    std::vector<ShopLevelData> m_ShopLevelDataList;
    PlayerData m_PlayerData;
    ReactiveProperty<PlayerViewData> m_OnUpdate;
    Subject<CustomerPaymentResultData> m_OnGenerateCoin;
    Subject<> m_OnLevelUp;
};
}
