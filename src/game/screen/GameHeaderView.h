/*
 * Declares the header bar, whose parts are looked up while the members are being initialised. The
 * presenter passes data in through the update methods, and coin amounts come back out through
 * onAddCoin. A few members exist only for the weekday highlight: the remembered zone, the
 * countdown's original colour and an owner for the running animation.
 */
#pragma once

#include "foundation/data/PlayerData.h"
#include "foundation/data/TimeZoneData.h"
#include "foundation/player/RecoveryGauge.h"
#include "framework/views/Flourish.h"
#include "game/screen/ShopBar.h"

namespace Kettlemoor
{
class ChangeTimeInformationView;
class CoinGenerator;
struct CustomerPaymentResultData;

// The bar across the top of the shop: level, coins, stamina and the weekday. Earned coins fly to it.
class GameHeaderView : public ShopBar
{
public:
    explicit GameHeaderView(Node& node);

    // One coin's share.
    Observable<int>& onAddCoin();

    void Start() override { GetNode().MoveToFront(); }

    void UpdatePlayerData(const PlayerViewData& playerData);
    void UpdateCoin(int coin);
    void UpdateStamina(const StaminaViewData& staminaData);
    // Meant to be called often: only a zone different from the last one restarts the highlight.
    void UpdateTimeZone(const TimeZoneViewData& viewData);
    void GenerateCoin(const CustomerPaymentResultData& resultData);
    void SettleCoins();
    void LevelUp() { m_LevelUp.Play(); }
    void FullRecoverStamina() { m_StaminaFullRecover.Play(); }

private:
    Task<> HighlightWeekDay();

    Label& m_Level = Part<Label>("m_Level");
    Image& m_ExpGauge = Part<Image>("m_ExpGauge");
    Label& m_Coin = Part<Label>("m_Coin");
    RecoveryGauge m_Stamina{{.points = Part<Label>("m_Stamina"),
                             .timeUntilFull = Part<Label>("m_StaminaRecover"),
                             .bar = Part<Image>("m_StaminaGauge"),
                             .icon = Part<Animator>("m_StaminaRecoverIconAnimator"),
                             .plusOne = Part<Animator>("m_StaminaRecoverCountAnimator")}};
    Label& m_ChangeWeekDayTime = Part<Label>("m_ChangeWeekDayTime");
    Animator& m_ChangeWeekDayAnimator = Part<Animator>("m_ChangeWeekDayAnimator");
    Pendral::Flourish m_LevelUp{Part<Animator>("m_LevelUpObject")};
    Pendral::Flourish m_StaminaFullRecover{Part<Animator>("m_StaminaFullRecoverObject")};
    ChangeTimeInformationView& m_WeekDay;
    CoinGenerator& m_CoinGenerator;

    // Must stay declared after m_ChangeWeekDayTime, which it reads during initialisation. Taking
    // the colour once, here, keeps a restarted highlight from picking up the transparent one.
    const Engine::Color m_CountdownColor = m_ChangeWeekDayTime.color;
    // Separate from the view's own subscriptions, so that stopping it cancels the highlight and
    // nothing else.
    Owner m_Highlight;
    // Starting from Empty makes the first real zone count as a change, so the weekday is filled in
    // at once.
    TimeZone m_BeforeTimeZone = TimeZone::Empty;
};
}
