#pragma once

#include "kitchen/facilities/FacilityObjectManager.h"

namespace Kettlemoor
{
class IFacilityPresenter
{
public:
    virtual ~IFacilityPresenter() = default;

    // Both show a facility; the first with a flourish.
    virtual void Enable(FacilityEffect effect, int index) = 0;
    virtual void Load(FacilityEffect effect, int index) = 0;
};

// The facilities' handle on the room, which starts bare.
class FacilityPresenter : public IFacilityPresenter
{
public:
    explicit FacilityPresenter(FacilityObjectManager& objects) : m_Objects(objects) { objects.SetAllActive(false); }

    void Enable(FacilityEffect effect, int index) override { m_Objects.Enable(effect, index); }
    void Load(FacilityEffect effect, int index) override { m_Objects.Load(effect, index); }

private:
    FacilityObjectManager& m_Objects;
};
}
