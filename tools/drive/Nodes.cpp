/*
 * Finds shown nodes by path and works out where a finger could reach them. FindShown() narrows a
 * set of nodes by one step of the name at a time. TapPointOf() tries points on a node and its
 * parts against the input system's own hit test, so a fully covered node gives no point, and
 * WhyNotTappable() words that failure.
 */
#include "drive/Nodes.h"

#include "engine/core/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace Drive
{
using namespace Engine;

namespace
{
void CollectNamed(const Node& parent, std::string_view name, std::vector<Node*>& found)
{
    for (const auto& child : parent.Children())
    {
        if (!child->IsActiveInHierarchy())
            continue;
        // The search goes on below a match, so a node of the same name inside it is found too,
        // after it.
        if (child->Name() == name)
            found.push_back(child.get());
        CollectNamed(*child, name, found);
    }
}

std::vector<Node*> Narrow(const std::vector<Node*>& parents, std::string_view step)
{
    const std::size_t bracket = step.find('[');
    std::vector<Node*> found;
    for (const Node* parent : parents)
        CollectNamed(*parent, step.substr(0, bracket), found);
    if (bracket == step.npos)
        return found;

    // For "a[2]" the bracket is at 1 and the size is 4, which leaves one character, "2". Places
    // count from 1 over the matches under all the parents together; 0, or what is no number, finds
    // nothing.
    const int place = ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(0);
    if (place < 1 || place > std::ssize(found))
        return {};
    return {found[place - 1]};
}

bool Reaches(const Node* receiver, const Node& node)
{
    if (!receiver)
        return false;
    if (receiver == &node || receiver->IsInside(node))
        return true;
    // A label in a button is reached through the button. Without the test for taps, a plain panel
    // that holds the node would pass as well.
    const InputTarget* const control = receiver->FindComponent<InputTarget>();
    return control && control->TakesTaps() && node.IsInside(*receiver);
}

// The middle first, and then wherever else a finger might find it uncovered.
std::optional<Vec2> SearchRect(const Rect& rect, const Node& node)
{
    constexpr float fractions[] = {0.5f, 0.25f, 0.75f, 0.08f, 0.92f};
    for (const float y : fractions)
    {
        for (const float x : fractions)
        {
            const Vec2 point = rect.Origin() + rect.Size() * Vec2{x, y};
            if (node.GetRuntime().stage.Canvas().Contains(point) &&
                Reaches(node.GetRuntime().input.TapReceiverAt(point), node))
                return point;
            // An empty rect is tried at its middle alone.
            if (rect.IsEmpty())
                return std::nullopt;
        }
    }
    return std::nullopt;
}
}

std::vector<Node*> FindShown(Node& root, std::string_view name)
{
    std::vector<Node*> found{&root};
    for (const std::string_view step : Split(name, '/'))
        found = Narrow(found, step);
    return found;
}

std::optional<Vec2> TapPointOf(Node& node)
{
    std::optional<Vec2> point;
    ForEachShown(node, [&](Node& part) {
        // Parts that neither block taps nor have a target are passed over, but the node itself is
        // tried regardless.
        const bool mayTakeTaps = &part == &node || part.blocksTaps || part.FindComponent<InputTarget>();
        // The walk cannot be stopped early, so the first point found is kept.
        if (!point && mayTakeTaps)
            point = SearchRect(part.ScreenRect(), node);
    });
    return point;
}

std::string WhyNotTappable(Runtime& runtime, std::string_view name)
{
    const std::vector<Node*> found = FindShown(runtime.stage.Root(), name);
    if (found.empty())
        return fmt::format("no node \"{}\" is shown", name);
    // Asks about the middle of the first match alone; other matches may be covered by something
    // else.
    const Node* const cover = runtime.input.TapReceiverAt(found.front()->ScreenRect().Center());
    return cover ? fmt::format("\"{}\" is covered by {}", name, cover->Path())
                 : fmt::format("\"{}\" takes no taps", name);
}

void ForEachShown(Node& node, const std::function<void(Node&)>& visit)
{
    if (!node.IsActiveInHierarchy())
        return;
    visit(node);
    for (const auto& child : node.Children())
        ForEachShown(*child, visit);
}

std::vector<Node*> UsableControls(Node& root)
{
    std::vector<Node*> found;
    ForEachShown(root, [&](Node& node) {
        if (const Control* const control = node.FindComponent<Control>(); control && control->IsInteractable())
            found.push_back(&node);
    });
    return found;
}

void PrintTree(Node& root, std::ostream& out)
{
    ForEachShown(root, [&](Node& node) {
        const Label* const label = node.FindComponent<Label>();
        // This passes over the one node; its children are still visited.
        if (node.Name().empty() && !label)
            return;
        const Rect rect = node.ScreenRect();
        out << fmt::format("{} [{:.0f} {:.0f} {:.0f} {:.0f}]", node.Path(), rect.x, rect.y, rect.width, rect.height);
        out << (label ? " \"" + label->Text() + "\"\n" : "\n");
    });
}
}
