/*
 * Offers the create points to the rest of the game through IRamenCreatePointController, with the
 * spending and recovery sums left to Regeneration. Outsiders change the count through Load, Use or
 * FullRecover and read it through CreateViewData, and Tick has to be called regularly for recovery
 * and onUpdate to go on.
 */
#pragma once

#include "foundation/contracts/Ramen.h"
#include "foundation/data/Parameter.h"
#include "foundation/player/Regeneration.h"

namespace Kettlemoor
{
// The create points. They come back whether or not anything is showing them.
class RamenCreatePointController : public IRamenCreatePointController, public Owner
{
public:
    RamenCreatePointController(IApplicationBackgroundObserver& background, const ITimer& timer, const IClock& clock,
                               IParameter& parameter);

    Observable<>& onUpdate() override { return m_OnUpdate; }
    Observable<>& onFullRecover() override { return m_OnFullRecover; }
    const RamenCreatePointData& ramenCreatePointData() const override { return m_RamenCreatePointData; }
    // Stores the data as it is. Load is the one that also makes up for the time passed since it
    // was saved.
    void SetRamenCreatePointData(const RamenCreatePointData& data) override { m_RamenCreatePointData = data; }
    float recoverDefaultTime() const override { return Regeneration::defaultSpan; }

    void Load(const RamenCreatePointData& ramenCreatePointData) override;
    // Does not raise m_OnUpdate, so the new count reaches listeners with the next Tick.
    void Use(const RequestRamenData& request) override { m_Regeneration.Spend(request.m_NeedPoint, m_Max); }
    float GetRecoverTime() const override { return m_Regeneration.SecondsUntilFull(m_Max); }
    void FullRecover() override;
    RamenCreatePointViewData CreateViewData() const override;
    void Tick();

private:
    const ITimer& m_Timer;
    // Copied from the parameters at construction, so a later change to them is not seen here.
    int m_Max;
    Subject<> m_OnUpdate;
    Subject<> m_OnFullRecover;
    // Must stay declared above m_Regeneration: members are initialised in this order, and the
    // constructor hands two fields of this one to it.
    RamenCreatePointData m_RamenCreatePointData;
    Regeneration m_Regeneration;
};
}
