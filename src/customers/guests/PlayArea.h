#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <map>

namespace Kettlemoor
{
// The floor of the shop, as far as guests are concerned.
class PlayArea : public Component
{
public:
    using Component::Component;

    // The parent of every guest's view.
    Node& customer() const { return m_Customer; }
    // Counts a guest in, and gives how many with that id came before.
    std::size_t CountVisit(int customerId) { return m_Visits[customerId]++; }

private:
    Node& m_Customer = Part("m_Customer");
    std::map<int, std::size_t> m_Visits;
};
}
