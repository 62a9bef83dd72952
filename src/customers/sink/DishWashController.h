#pragma once

#include "foundation/contracts/Customers.h"
#include "foundation/data/Parameter.h"

namespace Kettlemoor
{
class IDeliveryChecker;
class IDishWashPresenter;
class IFeverChecker;
class IFoodCookChecker;

// The sink holds eight loads until a tap has them washed. While the washer-up is out on a delivery the cook stands in,
// and if he is busy too, the dishes are simply gone. A fever empties it and keeps it empty.
class DishWashController : public IDishWashController, public Owner
{
public:
    DishWashController(IDishWashPresenter& presenter, IAudioPlayer& audio, IFeverChecker& fever, IParameter& parameter,
                       IDeliveryChecker& delivery, IFoodCookChecker& cooker, const ITimer& timer);

    const DishWashData& dishWashData() const override { return m_DishWashData; }
    void SetDishWashData(const DishWashData& dishWashData) override { m_DishWashData = dishWashData; }
    int maxWash() const override { return 8; }
    Observable<bool>& onAddDish() override { return m_OnAddDish; }
    Observable<>& onWash() override { return m_OnWash; }
    Observable<>& onWashEnd() override { return m_OnWashEnd; }

    bool AddDish() override;
    void AddDishDebug(int dishCount) override;
    void Load(const DishWashData& srcDishWashData) override;
    void Tick();

private:
    bool IsWashing() const { return m_DishWashData.m_WashCount > 0; }
    bool IsFull() const { return m_DishWashData.m_DishCount >= maxWash(); }
    bool IsNobodyFree() const { return m_DishWashData.m_IsDelivery && m_DishWashData.m_IsCooking; }

    void Wash();
    void BeginWash();
    void EndWash();
    void Empty();
    void ShowPile();
    void OnDeliveryStaff(bool isOut);
    void OnCookState(bool isCooking);
    void OnFever(FeverState feverState);

    IDishWashPresenter& m_Presenter;
    IAudioPlayer& m_Audio;
    const ITimer& m_Timer;
    const float m_WashMaxTime;
    DishWashData m_DishWashData;
    float m_WashTime = m_WashMaxTime;
    bool m_IsFever = false;

    Subject<bool> m_OnAddDish;
    Subject<> m_OnWash;
    Subject<> m_OnWashEnd;
};
}
