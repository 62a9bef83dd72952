#pragma once

#include "foundation/Prelude.h"

namespace Kettlemoor
{
// How the sink appears. A cookState is true while the cook is busy at the stove, a deliveryState while the washer-up
// is out.
class IDishWashPresenter
{
public:
    virtual ~IDishWashPresenter() = default;

    // The player tapped the sink.
    virtual Observable<>& onWash() = 0;

    virtual void AddDish(int dishCount, int maxDishCount) = 0;
    virtual void ViewMaxDishWarning() = 0;
    virtual void ChangeWashStaff(bool deliveryState, bool cookState) = 0;
    virtual void Wash() = 0;
    virtual void CookWash(bool cookState) = 0;
    virtual void EndCookWash(bool cookState) = 0;
    virtual void EndWash() = 0;
    virtual void FeverWash() = 0;
};
}
