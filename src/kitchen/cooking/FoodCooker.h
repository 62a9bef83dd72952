#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
class IFoodCookerPresenter;

// The queue at the stove. One batch cooks at a time, by frame time, so nothing cooks while the player is away.
class FoodCooker : public IFoodCooker, public IFoodCookChecker, public Owner
{
public:
    FoodCooker(IFoodCookerPresenter& presenter, IFacilityGetter& facilityGetter, IFeverChecker& feverChecker,
               IAudioPlayer& audioPlayer, ITimer& timer, Random& random);

    const FoodCookerSaveData& saveData() const override { return m_SaveData; }
    void SetSaveData(FoodCookerSaveData saveData) override { m_SaveData = std::move(saveData); }
    Observable<FoodMasterData>& onCook() override { return m_OnCook; }
    // True again on every frame of cooking, and false after each batch.
    ReadOnlyReactiveProperty<bool>& onCookState() override { return m_OnCookState; }

    void Cook(const FoodMasterData& foodData) override;
    using IFoodCooker::GetReserveCookCount;
    int GetReserveCookCount(int foodId) const override;
    void Load(FoodCookerSaveData saveData) override;

    void Tick();

private:
    bool IsIdle() const { return m_SaveData.m_CookFoodList.empty(); }
    int CookTimeMax() const { return m_SaveData.m_CookFoodList.front().m_CookTimeMillisecond; }

    void UpdateFacility();
    void UpdateCook();
    void FinishBatch();
    void UpdateView();
    void StartCookSE();
    std::string_view GetCookSE(int cookTime);

    IFoodCookerPresenter& m_Presenter;
    IFacilityGetter& m_FacilityGetter;
    IFeverChecker& m_FeverChecker;
    IAudioPlayer& m_AudioPlayer;
    ITimer& m_Timer;
    Random& m_Random;
    FoodCookerSaveData m_SaveData;
    float m_AddFacilitySpeed = 0;
    // Empty while the stove is quiet.
    std::string_view m_NowCookSeName;
    Subject<FoodMasterData> m_OnCook;
    ReactiveProperty<bool> m_OnCookState;
};
}
