/*
 * Accepts requests to enable or load a facility and does nothing with them.
 */
#pragma once

#include "kitchen/facilities/FacilityPresenter.h"

namespace Kettlemoor
{
class MockFacilityPresenter : public IFacilityPresenter
{
public:
    void Enable(FacilityEffect, int) override {}
    void Load(FacilityEffect, int) override {}
};
}
