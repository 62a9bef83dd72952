/*
 * Shows the player's figures in the header and sends earned coins flying to it. Most updates
 * simply write to labels and gauges, and the coins are left to the generator, which reports them
 * back through onAddCoin. The time zone is the exception: its countdown text is refreshed on each
 * call, but the weekday display and its highlight are started only when the zone changes.
 */
#include "game/screen/GameHeaderView.h"

#include "foundation/data/CustomerData.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/SceneAnchorSelector.h"
#include "game/coins/CoinGenerator.h"
#include "game/week/ChangeTimeInformationView.h"

namespace Kettlemoor
{
GameHeaderView::GameHeaderView(Node& node)
    : ShopBar(node), m_WeekDay(Attach<ChangeTimeInformationView>("m_WeekDay")),
      m_CoinGenerator(Attach<CoinGenerator>("m_CoinGenerator",
                                            *Service<Pendral::ISceneAnchorSelector>().Get(SceneAnchorIndex::CoinArea),
                                            Service<IAudioPlayer>(), Service<Parameter>()))
{
    Opens("m_ShareButton", ModalIndex::Share);
    Opens("m_SettingButton", ModalIndex::Setting);
}

Observable<int>& GameHeaderView::onAddCoin()
{
    return m_CoinGenerator.onAddCoin();
}

void GameHeaderView::UpdatePlayerData(const PlayerViewData& playerData)
{
    m_Level.SetText(Format("{0}/{1}", playerData.m_Level, PlayerData::levelMax));
    m_ExpGauge.fillAmount = playerData.m_Gauge;
}

void GameHeaderView::UpdateCoin(int coin)
{
    m_Coin.SetText(std::to_string(coin));
}

void GameHeaderView::UpdateStamina(const StaminaViewData& staminaData)
{
    // With stamina 3 of 10 the text reads "3/10"; the bare number goes along with it as the first
    // argument.
    m_Stamina.Show(staminaData.m_Stamina, Format("{0}/{1}", staminaData.m_Stamina, staminaData.m_StaminaMax),
                   staminaData.m_Gauge, staminaData.m_RecoverSpanStr);
}

void GameHeaderView::UpdateTimeZone(const TimeZoneViewData& viewData)
{
    // The exchange stores the new zone and returns the old one, so repeated calls with the same
    // zone skip this block.
    if (std::exchange(m_BeforeTimeZone, viewData.m_CurrentTimeZone) != viewData.m_CurrentTimeZone)
    {
        m_WeekDay.Init(viewData.m_CurrentTimeZone, viewData.m_NextTimeZone);
        // Cancels a highlight still under way, since two at once would both write the countdown's
        // colour.
        m_Highlight.StopActivities();
        HighlightWeekDay().Forget(m_Highlight);
    }
    m_ChangeWeekDayTime.SetText(viewData.m_NextChangeTime);
}

void GameHeaderView::GenerateCoin(const CustomerPaymentResultData& resultData)
{
    m_CoinGenerator.Generate(resultData.m_AddCoin, resultData.m_CoinGeneratePosition);
}

void GameHeaderView::SettleCoins()
{
    m_CoinGenerator.Settle();
}

Task<> GameHeaderView::HighlightWeekDay()
{
    // Hides the countdown by its alpha alone while the "On" animation plays; the text underneath
    // goes on being updated.
    m_ChangeWeekDayTime.color = m_CountdownColor.WithAlpha(0);
    co_await Pendral::AnimationUtility::AnimationAsync(m_ChangeWeekDayAnimator, "On");
    // Restores the colour kept from construction, not the present one, which is transparent here.
    m_ChangeWeekDayTime.color = m_CountdownColor;
    m_ChangeWeekDayAnimator.Play("Off");
}
}
