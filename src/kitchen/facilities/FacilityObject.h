#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/data/Enums.h"

namespace Kettlemoor
{
// One facility's place in the room: what stands there once it is bought, and what stands there until then.
class FacilityObject : public Component
{
public:
    using Component::Component;

    bool Matches(FacilityEffect effect, int id) const;
    void Show(bool isOwned);
    // For a first appearance, so it must be asked before the object is shown.
    Task<> PlayParticle();

private:
    // The effect's name.
    std::string_view m_effect = Setting().Text("m_effect");
    int m_Id = Setting().Integer("m_Id", -1);
    Node* m_Object = OptionalPart("m_Object");
    std::vector<Node*> m_DisableObjectList = Parts("m_DisableObject");
    std::vector<Node*> m_ParticleList = Parts("m_Particle");
};
}
