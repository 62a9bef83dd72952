#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// The hole in the tutorial's shade. Its node is the hole, and its children hang from its four sides and dim the rest.
class Spotlight : public Component
{
public:
    using Component::Component;

    // Glides towards that part of the screen; given an empty one, it closes where it is.
    void Follow(const Engine::Rect& area);

private:
    const float m_Margin = Setting().Number("m_Margin");
    Node& m_Ring = Part("m_Ring");
    Vec2 m_Size;
    Vec2 m_Center = GetNode().ScreenPosition();
};
}
