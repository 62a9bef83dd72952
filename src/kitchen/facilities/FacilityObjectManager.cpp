/*
 * Hands an effect and id to the facility objects in the room, and shows each one that matches, so
 * a single call may reveal several. Enable and Load differ only in the particles.
 */
#include "kitchen/facilities/FacilityObjectManager.h"

#include "engine/animation/Animator.h"
#include "kitchen/facilities/FacilityObject.h"

namespace Kettlemoor
{
FacilityObjectManager::FacilityObjectManager(Node& node)
    : Component(node), m_FacilityList(AttachAll<FacilityObject>("Facility")),
      m_SuperFeverAnimator(Part<Animator>("m_SuperFeverAnimator"))
{
}

void FacilityObjectManager::SetAllActive(bool active)
{
    for (FacilityObject* facility : m_FacilityList)
        facility->Show(active);
}

void FacilityObjectManager::Enable(FacilityEffect effect, int srcId)
{
    for (FacilityObject* facility : m_FacilityList)
    {
        if (!facility->Matches(effect, srcId))
            continue;
        // The order matters: PlayParticle gives up once the object is active, so asking after Show
        // would play nothing.
        facility->PlayParticle().Forget();
        // This also hides the nodes that the facility replaces.
        facility->Show(true);
    }
}

void FacilityObjectManager::Load(FacilityEffect effect, int srcId)
{
    for (FacilityObject* facility : m_FacilityList)
        if (facility->Matches(effect, srcId))
            facility->Show(true);
}

void FacilityObjectManager::PlaySuperFeverAnimation(bool isPlay)
{
    m_SuperFeverAnimator.Play(isPlay ? "ChochinAnim01" : "ChochinAnim00");
}
}
