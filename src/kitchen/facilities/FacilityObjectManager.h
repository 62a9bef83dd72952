#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/data/Enums.h"

namespace Kettlemoor
{
class FacilityObject;

// All that the facilities put in the room. An id is an effect id, or -1 for every facility of the effect.
class FacilityObjectManager : public Component
{
public:
    explicit FacilityObjectManager(Node& node);

    void SetAllActive(bool active);
    // What was not there before arrives in a shower of sparks.
    void Enable(FacilityEffect effect, int srcId);
    void Load(FacilityEffect effect, int srcId);
    void PlaySuperFeverAnimation(bool isPlay);

private:
    std::vector<FacilityObject*> m_FacilityList;
    Animator& m_SuperFeverAnimator;
};
}
