/*
 * Reads an XML file into a tree of elements and turns their attribute text into typed values. Load
 * parses the text, and Convert copies it node by node into strings of its own, noting where each
 * element stands. The typed readers fetch their text through Find, which marks the attribute as
 * read, and FailOnUnreadAttribute later reports those nobody asked for. Malformed values end in
 * FailOnValue, which throws with the element's place.
 */
#include "engine/assets/Element.h"

#include "engine/core/ContentError.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace Engine
{
namespace
{
// Turns offsets into "file:line". They come in rising order, so the text is counted through once.
class LineCounter
{
public:
    LineCounter(const std::string& path, std::string_view text) : m_Path(path), m_Text(text) {}

    std::string Where(std::ptrdiff_t offset)
    {
        for (; m_Offset < std::min(offset, std::ssize(m_Text)); ++m_Offset)
            m_Line += m_Text[m_Offset] == '\n';
        return fmt::format("{}:{}", m_Path, m_Line);
    }

private:
    // Borrowed, as is the text: both must outlive the counter, as they do in Load.
    const std::string& m_Path;
    std::string_view m_Text;
    std::ptrdiff_t m_Offset = 0;
    int m_Line = 1;
};

Element Convert(const pugi::xml_node& xml, LineCounter& lines)
{
    // Taken before the children are converted, which keeps the offsets rising as LineCounter
    // needs.
    Element element{.tag = xml.name(), .where = lines.Where(xml.offset_debug())};
    // pugixml's default parsing drops comments and whitespace between elements, so these do not
    // end up here, but loose words do.
    if (xml.type() != pugi::node_element)
        element.Fail("stray text");
    for (const pugi::xml_attribute& attribute : xml.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node& child : xml.children())
        element.children.push_back(Convert(child, lines));
    return element;
}
}

Element Element::Load(const std::string& path)
{
    const std::string text = Files::Read(path);
    LineCounter lines(path, text);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw ContentError(lines.Where(result.offset), result.description());
    return Convert(document.document_element(), lines);
}

std::string_view Element::Text(std::string_view name, std::string_view fallback) const
{
    const Attribute* const attribute = Find(name);
    return attribute ? attribute->value : fallback;
}

float Element::Number(std::string_view name, float fallback) const
{
    // Empty just when the attribute is there and does not parse; an absent one carries the
    // fallback through.
    const auto number = Has(name) ? ParseFloat(Text(name)) : fallback;
    if (!number)
        FailOnValue(name, "a number");
    return *number;
}

int Element::Integer(std::string_view name, int fallback) const
{
    const auto number = Has(name) ? ParseInt(Text(name)) : fallback;
    if (!number)
        FailOnValue(name, "a whole number");
    return *number;
}

bool Element::Flag(std::string_view name, bool fallback) const
{
    // The words stand in the order of false and true, as their index 0 or 1 becomes the result.
    // Other spellings, such as "yes", fail.
    return Choice(name, {"false", "true"}, fallback);
}

std::vector<float> Element::Numbers(std::string_view name) const
{
    std::vector<float> numbers;
    for (const std::string_view word : Split(Text(name)))
    {
        const auto number = ParseFloat(word);
        if (!number)
            FailOnValue(name, "numbers");
        numbers.push_back(*number);
    }
    return numbers;
}

Vec2 Element::Pair(std::string_view name, Vec2 fallback) const
{
    const std::vector<float> numbers = Numbers(name);
    if (numbers.size() > 2)
        FailOnValue(name, "one or two numbers");
    // A single number is both front and back, so "3" gives {3, 3}. An attribute without numbers
    // counts as absent.
    return numbers.empty() ? fallback : Vec2{numbers.front(), numbers.back()};
}

Insets Element::Sides(std::string_view name) const
{
    const std::vector<float> sides = Numbers(name);
    const std::size_t count = sides.size();
    if (count == 3 || count > 4)
        FailOnValue(name, "one, two or four numbers");
    // In the order top, right, bottom, left. The remainder repeats a short list: "4 8" gives 4 to
    // top and bottom, 8 to right and left. Three numbers would not repeat evenly, hence the check
    // above.
    return count == 0 ? Insets{} : Insets{sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

Color Element::Colour(std::string_view name, Color fallback) const
{
    const auto color = Has(name) ? Color::Parse(Text(name)) : fallback;
    if (!color)
        FailOnValue(name, "a colour");
    return *color;
}

void Element::Set(std::string_view name, std::string_view value)
{
    // Copied before the removal, since the name or value may point into the very attribute that
    // goes. The new one lands at the end and counts as unread.
    Attribute attribute{std::string(name), std::string(value)};
    Remove(attribute.name);
    attributes.push_back(std::move(attribute));
}

void Element::Remove(std::string_view name)
{
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

void Element::Fail(const std::string& problem) const
{
    throw ContentError(where, problem);
}

void Element::FailOnUnreadAttribute() const
{
    for (const Attribute& attribute : attributes)
        if (!attribute.wasRead && !attribute.name.starts_with("m_"))
            Fail(fmt::format("<{}> has no use for the attribute {}", tag, attribute.name));
}

const Element::Attribute* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return nullptr;
    // Asking through Has marks it too, so a reader that merely tests for an attribute also keeps
    // it from being reported.
    found->wasRead = true;
    return &*found;
}

int Element::IndexOfWord(std::string_view name, std::initializer_list<std::string_view> words) const
{
    // An absent attribute is looked up as empty text; Choice avoids that by asking Has first.
    const auto* const found = std::ranges::find(words, Text(name));
    if (found == words.end())
        FailOnValue(name, fmt::format("one of {}", fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

void Element::FailOnValue(std::string_view name, std::string_view wanted) const
{
    Fail(fmt::format("{}=\"{}\" should be {}", name, Text(name), wanted));
}
}
