#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
// A piece of a template that is not built but copied: a row, a coin, a notice. Copying is immediate.
class Prototype : public Component
{
public:
    explicit Prototype(Node& node);

    Node& Copy(Node& parent) const;

    // A copy with a component of the game's on its root.
    template <class T, class... Args>
    T& Copy(Node& parent, Args&&... args) const
    {
        return Copy(parent).Add<T>(std::forward<Args>(args)...);
    }

    // The element that copies are made from.
    const Element& Original() const { return Setting().children.front(); }
};
}
