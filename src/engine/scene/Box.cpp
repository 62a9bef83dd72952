/*
 * Turns an element's attributes into the Box that layout works from. Read goes through them one by
 * one, with small helpers for lengths, points and alignments, and falls back to a default that may
 * depend on the tag or on an attribute read earlier. Malformed sizes are reported through the
 * element.
 */
#include "engine/scene/Box.h"

#include "engine/assets/Element.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Engine
{
namespace
{
Length ReadLength(const Element& element, std::string_view word)
{
    if (word == "auto")
        return {};
    if (word == "fill")
        return Length::Fill();
    if (const auto pixels = ParseFloat(word))
        return Length::Fixed(*pixels);
    element.Fail("a size is a number, auto or fill");
}

Vec2 ReadPoint(const Element& element, std::string_view name, Vec2 fallback)
{
    // Any digit means a pair of numbers. A missing attribute also goes this way, to get the
    // fallback; the rest must be one of the names below.
    if (element.Text(name).find_first_of("0123456789") != std::string_view::npos || !element.Has(name))
        return element.Pair(name, fallback);
    const int place = element.Choice(
        name, {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"}, 0);
    // The names run row by row, three to a row: "bottom" is 7, so column 1 and row 2, which halve
    // to (0.5, 1).
    const int column = place % 3;
    const int row = place / 3;
    return Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

float ReadAlignment(const Element& element, std::string_view name)
{
    return static_cast<float>(element.Choice(name, {"start", "center", "end"}, 1)) / 2;
}

Box::Flow FlowOfTag(std::string_view tag)
{
    using enum Box::Flow;
    return tag == "row" ? Row : tag == "column" ? Column : tag == "grid" ? Grid : Overlay;
}
}

Box Box::Read(const Element& element)
{
    Box box;
    const bool isPoint = element.tag == "sprite" || element.tag == "world";
    const auto size = Split(element.Text("size", isPoint ? "0" : "auto"));
    if (size.empty() || size.size() > 2)
        element.Fail("a size is one or two lengths");
    // A single word is both front and back, so it sets width and height alike.
    box.width = ReadLength(element, size.front());
    box.height = ReadLength(element, size.back());
    box.anchor = ReadPoint(element, "anchor", box.anchor);
    // Falls back to the anchor just read, so the anchor must be read first.
    box.pivot = ReadPoint(element, "pivot", box.anchor);
    box.margin = element.Sides("margin");
    box.padding = element.Sides("padding");
    box.floats = element.Flag("float");

    // An explicit layout attribute overrides what the tag implies.
    box.flow = element.Choice("layout", {"overlay", "row", "column", "grid"}, FlowOfTag(element.tag));
    box.gap = element.Pair("gap");
    box.columns = std::max(1, element.Integer("columns", 1));
    box.align = ReadAlignment(element, "align");
    box.justify = ReadAlignment(element, "justify");
    return box;
}
}
