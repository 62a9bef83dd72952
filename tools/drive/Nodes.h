#pragma once

#include "engine/Runtime.h"

#include <iosfwd>

// Finding things on the screen as a player would see them.
namespace Drive
{
// The shown nodes that a name leads to, in the tree's order. In "a/b", b lies anywhere below a; "a[2]" is the
// second that is shown.
std::vector<Engine::Node*> FindShown(Engine::Node& root, std::string_view name);

// A point at which a tap would reach the node, something inside it, or the control that it is part of.
std::optional<Engine::Vec2> TapPointOf(Engine::Node& node);
std::string WhyNotTappable(Engine::Runtime& runtime, std::string_view name);

// Calls a function for the node and all that is shown below it.
void ForEachShown(Engine::Node& node, const std::function<void(Engine::Node&)>& visit);

// The shown controls that would answer a tap, whether or not they are covered.
std::vector<Engine::Node*> UsableControls(Engine::Node& root);

// A line for each shown node that has a name or a text: path, rectangle, text.
void PrintTree(Engine::Node& root, std::ostream& out);
}
