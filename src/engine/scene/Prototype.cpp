/*
 * Checks that its element has a single child, hides its node, and builds that child afresh for
 * each Copy.
 */
#include "engine/scene/Prototype.h"

#include "engine/Runtime.h"

namespace Engine
{
Prototype::Prototype(Node& node) : Component(node)
{
    if (Setting().children.size() != 1)
        Setting().Fail("a prototype has exactly one child");
    SetActive(false);
}

Node& Prototype::Copy(Node& parent) const
{
    return GetRuntime().templates.Build(Original(), parent);
}
}
