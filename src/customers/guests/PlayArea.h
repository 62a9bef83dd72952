#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// The floor of the shop, as far as guests are concerned.
class PlayArea : public Component
{
public:
    using Component::Component;

    // The parent of every guest's view.
    Node& customer() const { return m_Customer; }

private:
    Node& m_Customer = Part("m_Customer");
};
}
