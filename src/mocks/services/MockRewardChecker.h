/*
 * Stores two reward flags and answers the rest without any state. The flags start false and change
 * only through their setters, so a test can prepare them and later read what the code under test
 * made of them.
 */
#pragma once

#include "foundation/contracts/Services.h"

namespace Kettlemoor
{
// A television that never lights up.
class MockRewardChecker : public IRewardChecker
{
public:
    Observable<>& onEnable() override { return m_OnEnable; }
    bool isFinishFirstRewardAd() const override { return m_IsFinishFirstRewardAd; }
    void SetIsFinishFirstRewardAd(bool isFinished) override { m_IsFinishFirstRewardAd = isFinished; }
    bool isRamenCreatePointReward() const override { return m_IsRamenCreatePointReward; }
    void SetIsRamenCreatePointReward(bool isCreatePoint) override { m_IsRamenCreatePointReward = isCreatePoint; }

    void InitRewardWaitTime() override {}
    // The same type every time, whatever the flags say.
    AdRewardType GetAdRewardType() override { return AdRewardType::RecoverStamina; }
    // Does not publish onEnable.
    void EnableReward() override {}

private:
    Observable<> m_OnEnable;
    bool m_IsFinishFirstRewardAd = false;
    bool m_IsRamenCreatePointReward = false;
};
}
