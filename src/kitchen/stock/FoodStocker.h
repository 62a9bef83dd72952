#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
class IFoodStockerPresenter;

// The slots of cooked portions. Each belongs to a stock facility, and takes food only once that has been bought.
class FoodStocker : public IFoodStocker, public Owner
{
public:
    FoodStocker(IFoodStockerPresenter& presenter, IFacilityGetter& facilityGetter, IAudioPlayer& audioPlayer,
                ILogger& logger);

    const std::vector<FoodStock>& stockList() const override { return m_StockList; }
    void SetStockList(std::vector<FoodStock> stockList) override { m_StockList = std::move(stockList); }
    Observable<>& onOverStock() override { return m_OnOverStock; }
    Observable<FoodStock>& onClick() override { return m_OnClick; }
    int areaSize() const override;

    // One batch. Having no slot for it is an argument error, as is removing a food that is not there.
    void Add(const FoodMasterData& foodData) override;
    void Remove(const FoodMasterData& foodData) override;
    using IFoodStocker::CheckAddEnable;
    bool CheckAddEnable(int foodId, int count) const override;
    int GetFreeAreaCount() const override;
    int GetUsedAreaCount() const override;
    void RemoveAllDebug() override;
    void Load(std::vector<FoodStock> srcStockList) override;

private:
    static constexpr int s_AreaSize = 6;

    void UpdateFacility();
    bool CheckStockIsFree(const FoodStock& stock) const;
    FoodStock& ClaimFreeStock(const FoodMasterData& foodData);
    void Redraw();

    IFoodStockerPresenter& m_Presenter;
    IFacilityGetter& m_FacilityGetter;
    IAudioPlayer& m_AudioPlayer;
    ILogger& m_Logger;
    std::vector<FoodStock> m_StockList = std::vector<FoodStock>(s_AreaSize);
    Subject<> m_OnOverStock;
    Subject<FoodStock> m_OnClick;
};
}
