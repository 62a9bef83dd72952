/*
 * Checks the labels and controls shown on a screen and turns whatever is wrong with their text,
 * size or place into a readable complaint. LookOver walks the tree and hands labels to Read and
 * controls to Touch; a node that is both goes to both. Read can also be called by itself, for a
 * label whose text has just been changed. Complaints gather in one set for as long as the object
 * lives, so the same message is kept only once.
 */
#pragma once

#include "drive/Nodes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pager.h"
#include "engine/ui/ScrollView.h"

#include <fmt/format.h>

#include <set>

namespace Kettlemoor
{
// Goes over what is shown as a proofreader would, and collects complaints. A missing key, sprite or glyph needs no
// looking for: the game logs an error, which the driver throws.
class Inspection
{
public:
    using Node = Engine::Node;
    using Rect = Engine::Rect;

    const std::set<std::string>& Complaints() const { return m_Complaints; }

    void LookOver(Node& root)
    {
        Drive::ForEachShown(root, [this](Node& node) {
            if (auto* const label = node.FindComponent<Engine::Label>())
                Read(*label);
            if (node.FindComponent<Engine::Control>())
                Touch(node);
        });
    }

    void Read(Engine::Label& label)
    {
        Node& node = label.GetNode();
        if (label.Text().empty())
            return;
        const auto require = [&](bool holds, std::string_view complaint) {
            if (!holds)
                m_Complaints.insert(fmt::format("{} {}: \"{}\"", Describe(node), complaint, label.Text()));
        };

        const Engine::TextLayout layout = label.Typeset(label.Text());
        require(layout.fits, "overflows");
        require(layout.fontSize >= s_SmallestText, fmt::format("is only {} px", layout.fontSize));
        // Finds a key that was shown instead of its text, and a placeholder such as {0} that was
        // never filled in.
        require(label.Text().find("STR_") == std::string::npos && label.Text().find('{') == std::string::npos,
                "is not yet words");
        // A node that is fading or sliding has not reached its place, so only the checks of the
        // text itself apply to it.
        if (IsComingOrGoing(node))
            return;
        if (Node* const box = BoxOf(node))
            require(Holds(box->ScreenRect(), node.ScreenRect()), "sticks out of " + Describe(*box));
        if (!IsScrolled(node))
            require(Holds(node.GetRuntime().stage.Canvas(), node.ScreenRect()), "is outside the window");
    }

private:
    static constexpr float s_SmallestText = 30;
    static constexpr float s_SmallestTarget = 96;

    void Touch(Node& control)
    {
        // A guest is a point, and takes the taps of whatever hangs from it.
        const Engine::Vec2 size = control.Size();
        if (size == Engine::Vec2{})
            return;
        // Half a unit is tolerated: a side of 95.5 passes, one of 95.4 is reported.
        if (std::min(size.x, size.y) < s_SmallestTarget - 0.5f)
            m_Complaints.insert(fmt::format("{} is a target of {} by {}", Describe(control), size.x, size.y));
        // Only the centre has to be inside, so a control may reach over the edge of the window.
        if (!IsScrolled(control) && !control.GetRuntime().stage.Canvas().Contains(control.ScreenRect().Center()))
            m_Complaints.insert(Describe(control) + " is outside the window");
    }

    static std::string Describe(const Node& node) { return fmt::format("{} ({})", node.Path(), node.Source().where); }
    static bool Holds(const Rect& outer, const Rect& inner)
    {
        // Negative insets grow the rectangle by 2 on each side, so text may stick out by 1.5 but
        // not by 3. Two opposite corners are enough to place the whole inner rectangle.
        const Rect slack = outer.Inset({-2, -2, -2, -2});
        return slack.Contains(inner.Origin()) && slack.Contains(inner.Origin() + inner.Size());
    }

    static bool Scrolls(const Node& node)
    {
        return node.FindComponent<Engine::ScrollView>() || node.FindComponent<Engine::Pager>();
    }
    // Holds for the scrolling node itself and for whatever lies below it at any depth.
    static bool IsScrolled(const Node& node) { return Scrolls(node) || (node.Parent() && IsScrolled(*node.Parent())); }
    static bool IsComingOrGoing(const Node& node)
    {
        // An ancestor counts as well, so the text of a panel that is sliding in is left alone even
        // though its own offset is zero.
        return node.ShownTint().a < 0.5f || node.pose.offset.Length() > 20 ||
               (node.Parent() && IsComingOrGoing(*node.Parent()));
    }

    // The picture that a text is laid out on. What is moved there by hand, or scrolls over it, may leave it.
    static Node* BoxOf(const Node& node)
    {
        Node* const parent = node.Parent();
        // Tested again for each ancestor on the way up, so a container that was moved by more than
        // 20 ends the search just as the label itself would. Null means that there is no box to
        // compare with.
        if (!parent || Scrolls(*parent) || node.position.Length() > 20)
            return nullptr;
        return parent->FindComponent<Engine::Image>() ? parent : BoxOf(*parent);
    }

    std::set<std::string> m_Complaints;
};
}
