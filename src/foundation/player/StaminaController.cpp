/*
 * Ties the regeneration of stamina to the shop: level and facilities set the maximum, facilities
 * shorten the span, and a fever suspends the cost. Time reaches the points by two routes, Tick
 * while the game runs and a catch-up after loading or on return from the background.
 */
#include "foundation/player/StaminaController.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/player/PlayerDataController.h"
#include "framework/services/ApplicationBackgroundObserver.h"
#include "framework/services/ITimer.h"

#include <algorithm>

namespace Kettlemoor
{
StaminaController::StaminaController(PlayerDataController& player, IFacilityGetter& facilities, IFeverChecker& fever,
                                     IApplicationBackgroundObserver& background, const ITimer& timer,
                                     const IClock& clock, Random& random)
    : m_PlayerDataController(player), m_FacilityGetter(facilities), m_FeverChecker(fever), m_Timer(timer),
      m_Random(random), m_Regeneration(m_StaminaData.m_Stamina, m_StaminaData.m_RecoverStartTime, clock)
{
    facilities.onEnable().Subscribe(*this, [this] { OnFacilityEnabled(); });
    // The player's level is already raised when this fires, so the fill uses the new record.
    player.onLevelUp().Subscribe(*this, [this] { FullRecover(); });
    background.isBackground().Changes().Subscribe(*this, [this](bool isBackground) {
        if (!isBackground)
            m_Regeneration.CatchUp(Max());
    });
}

void StaminaController::Load(const StaminaData& staminaData)
{
    // The maximum and the span must be read first, because the catch-up below depends on both.
    m_FacilityAddStamina = m_FacilityGetter.GetInt(FacilityEffect::StaminaMax, -1);
    ReadSpan();
    m_StaminaData = staminaData;
    m_Regeneration.CatchUp(Max());
}

void StaminaController::Use(const FoodMasterData& foodData)
{
    if (!m_FeverChecker.IsFever())
        m_Regeneration.Spend(DrawCost(foodData.m_Stamina), Max());
}

void StaminaController::FullRecover()
{
    // No update is published here; the next Tick brings it.
    m_StaminaData.m_Stamina = Max();
    m_OnFullRecover.Publish();
}

StaminaViewData StaminaController::CreateViewData() const
{
    return StaminaViewData::From(m_StaminaData.m_Stamina, Max(), TimeSpan::FromSeconds(GetRecoverTime()));
}

void StaminaController::Tick()
{
    m_Regeneration.Advance(m_Timer.deltaTimeMillisecond() / 1000, Max());
    m_OnUpdate.Publish();
}

int StaminaController::Max() const
{
    return m_PlayerDataController.playerData().staminaMax() + m_FacilityAddStamina;
}

// With the right facility a batch now and then comes cheaper, but never free.
int StaminaController::DrawCost(int listedCost)
{
    constexpr FacilityEffect saving = FacilityEffect::CookStamina;
    if (listedCost <= 1 || !m_FacilityGetter.GetEnable(saving, -1))
        return listedCost;
    // With a chance of 0.3, draws up to 0.3 win. A cost of 5 with a saving of 2 then becomes 3,
    // and with a saving of 9 it becomes 1.
    const bool isLucky = m_Random.Range(0.f, 1.f) <= m_FacilityGetter.GetFloat(saving, -1);
    return isLucky ? std::max(1, listedCost - m_FacilityGetter.GetInt(saving, -1)) : listedCost;
}

void StaminaController::OnFacilityEnabled()
{
    // At 45 seconds a point, an hour spent full would otherwise be worth 80 points at the next
    // catch-up.
    if (m_FacilityAddStamina == 0)
    {
        m_FacilityAddStamina = m_FacilityGetter.GetInt(FacilityEffect::StaminaMax, -1);
        // Time spent full must not count toward the new room.
        if (m_FacilityAddStamina > 0)
            m_Regeneration.MarkStartTime();
    }
    ReadSpan();
}

void StaminaController::ReadSpan()
{
    // Starts from the default each time, so repeated calls do not compound. An effect of 0.2 gives
    // 36 seconds.
    m_Regeneration.SetSpan((1 - m_FacilityGetter.GetFloat(FacilityEffect::RecoverStamina, -1)) * recoverDefaultTime());
}
}
