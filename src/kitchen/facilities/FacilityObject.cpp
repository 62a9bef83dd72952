/*
 * Switches a facility's node against the nodes it replaces, and plays its particles on a first
 * appearance.
 */
#include "kitchen/facilities/FacilityObject.h"

#include "engine/animation/Particles.h"
#include "engine/core/Log.h"

namespace Kettlemoor
{
bool FacilityObject::Matches(FacilityEffect effect, int id) const
{
    // The wildcard is the argument: an object whose own m_Id is -1 answers only to -1.
    return ToString(effect) == m_effect && (id == -1 || id == m_Id);
}

void FacilityObject::Show(bool isOwned)
{
    if (!m_Object)
        return;
    m_Object->SetActive(isOwned);
    // A replaced node whose m_IsDefault is false stays hidden either way.
    for (Node* replaced : m_DisableObjectList)
        replaced->SetActive(!isOwned && replaced->Source().Flag("m_IsDefault", true));
}

Task<> FacilityObject::PlayParticle()
{
    Engine::Log::Debug("Play Particle {} {}", m_effect, m_Id);
    if (!m_Object || m_Object->IsActive())
    {
        Engine::Log::Debug("Object is {}", m_Object ? "active" : "null");
        co_return;
    }
    if (m_ParticleList.empty())
        co_return;
    Engine::Log::Debug("Play");
    // Gives Enable time to show the object before its particles start.
    co_await Delay(0.01f);
    for (Node* particle : m_ParticleList)
        particle->As<Particles>().Play();
}
}
