/*
 * Declares the stamina service, which owns the saved record and lets a Regeneration work directly
 * on two of its fields. Other code reads the record or a view made from it, while Tick moves time
 * forward and announces each frame.
 */
#pragma once

#include "foundation/player/IStaminaController.h"
#include "foundation/player/Regeneration.h"

namespace Kettlemoor
{
class IFacilityGetter;
class IFeverChecker;
class PlayerDataController;

// The cook's stamina. Its maximum grows with the shop, and each new level fills it.
class StaminaController : public IStaminaController, public Owner
{
public:
    StaminaController(PlayerDataController& player, IFacilityGetter& facilities, IFeverChecker& fever,
                      IApplicationBackgroundObserver& background, const ITimer& timer, const IClock& clock,
                      Random& random);

    Observable<>& onUpdate() override { return m_OnUpdate; }
    Observable<>& onFullRecover() override { return m_OnFullRecover; }
    const StaminaData& staminaData() const override { return m_StaminaData; }
    // Only replaces the record. Load also reads the facilities and credits the time that has
    // passed.
    void SetStaminaData(const StaminaData& staminaData) override { m_StaminaData = staminaData; }
    float recoverDefaultTime() const override { return Regeneration::defaultSpan; }

    void Load(const StaminaData& staminaData) override;
    void Use(const FoodMasterData& foodData) override;
    float GetRecoverTime() const override { return m_Regeneration.SecondsUntilFull(Max()); }
    void FullRecover() override;
    StaminaViewData CreateViewData() const override;
    void Tick();

private:
    int Max() const;
    int DrawCost(int listedCost);
    void OnFacilityEnabled();
    void ReadSpan();

    const PlayerDataController& m_PlayerDataController;
    const IFacilityGetter& m_FacilityGetter;
    IFeverChecker& m_FeverChecker;
    const ITimer& m_Timer;
    Random& m_Random;
    Subject<> m_OnUpdate;
    Subject<> m_OnFullRecover;
    // Must stay declared before m_Regeneration, whose constructor already writes a start time into
    // it. Assign to it as a whole or by field; the references held there stay valid.
    StaminaData m_StaminaData;
    Regeneration m_Regeneration;
    // Extra room from facilities, added to the player's own maximum. It is 0 until Load or an
    // enabled facility supplies it.
    int m_FacilityAddStamina = 0;
};
}
