/*
 * Turns template files into plain element trees and builds nodes from them. Load fetches the raw
 * file, works in parameters through Specialise, lets Expand resolve repeats, conditions, includes
 * and styles, and keeps the result for later calls. Instantiate then has Build make a node for
 * each element and run the function registered for its tag. Tags must be defined before a template
 * that uses them is loaded, because Expand takes an unknown tag for the name of a template.
 */
#include "engine/assets/TemplateLibrary.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/ui/Toggle.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{
// Bounds both element nesting and chains of styles. Ordinary children count as well as includes.
constexpr int s_DeepestNesting = 64;

void Substitute(Element& element, std::string_view name, std::string_view value)
{
    const std::string placeholder = fmt::format("{{{}}}", name);
    // Goes on behind the inserted value, so a value that contains its own placeholder is not
    // replaced again without end.
    for (Element::Attribute& attribute : element.attributes)
        for (std::size_t at = 0; (at = attribute.value.find(placeholder, at)) != std::string::npos; at += value.size())
            attribute.value.replace(at, placeholder.size(), value);
    // An inner repeat has a counter of its own.
    for (Element& child : element.children)
        if (name != "i" || !child.Has("repeat"))
            Substitute(child, name, value);
}

// Replaces each <slot> with the guests that name it, taking them off the list.
void FillSlots(Element& element, std::vector<Element>& guests)
{
    std::vector<Element> children;
    for (Element& child : element.children)
    {
        if (child.tag != "slot")
        {
            FillSlots(child, guests);
            children.push_back(std::move(child));
            continue;
        }
        // The tail holds the guests whose slot matches, in their old order. A guest without a slot
        // attribute goes to a slot without a name, as both read as empty.
        const auto staying = std::ranges::stable_partition(
            guests, [name = child.Text("name")](const Element& guest) { return guest.Text("slot") != name; });
        for (Element& guest : staying)
        {
            // A slot among the children of another part's use passes its guests on.
            guest.Set("slot", child.Text("slot"));
            children.push_back(std::move(guest));
        }
        // Guests are handed out once, so a second slot of the same name gets none. A slot without
        // guests simply vanishes.
        guests.erase(staying.begin(), staying.end());
    }
    element.children = std::move(children);
}

// A template's root with the user's parameters, attributes and children worked in.
Element Specialise(const Element& file, Element use)
{
    const bool isPart = file.tag == "part";
    if (isPart && file.children.size() != 1)
        file.Fail("a part has exactly one root");
    Element root = isPart ? file.children.front() : file;
    if (isPart)
        for (const Element::Attribute& parameter : file.attributes)
        {
            // The user's value, or else the part's default: with label="OK" on the part and
            // label="Go" on the use, {label} becomes Go. Parameters are filled in turn, so a value
            // may itself hold the placeholder of a later one.
            Substitute(root, parameter.name, use.Text(parameter.name, parameter.value));
            // Otherwise the loop below would also set the parameter as an attribute of the root.
            use.Remove(parameter.name);
        }

    // What is left overrides the root's own attributes, but an empty value leaves the root's in
    // place.
    for (const Element::Attribute& attribute : use.attributes)
        if (!attribute.value.empty())
            root.Set(attribute.name, attribute.value);
    FillSlots(root, use.children);
    // Guests that no slot took follow the root's own children.
    for (Element& guest : use.children)
        root.children.push_back(std::move(guest));
    // Errors in the root are then reported where the template is used.
    root.where = std::move(use.where);
    return root;
}
}

TemplateLibrary::TemplateLibrary(const std::string& folder) : m_Folder(folder)
{
    for (const auto& [stem, path] : Files::ListByStem(folder, ".xml"))
    {
        // Style files are read at once, whereas for templates just the path is noted and File
        // reads them when asked.
        if (!stem.ends_with("Styles"))
        {
            m_Paths.emplace(stem, path);
            continue;
        }
        for (Element& style : Element::Load(path).children)
        {
            // A copy, because removing the attribute destroys the text it would view.
            const std::string name(style.Text("name"));
            style.Remove("name");
            if (!m_Styles.emplace(name, style).second)
                style.Fail("there is already a style named " + name);
        }
    }
}

void TemplateLibrary::DefineTag(std::string tag, Furnisher furnisher)
{
    m_Tags.insert_or_assign(std::move(tag), std::move(furnisher));
}

std::vector<std::string> TemplateLibrary::Addresses() const
{
    std::vector<std::string> addresses;
    for (const auto& [address, path] : m_Paths)
        addresses.push_back(address);
    return addresses;
}

const Element& TemplateLibrary::Load(std::string_view address)
{
    if (const auto found = m_Expanded.find(address); found != m_Expanded.end())
        return found->second;

    // The folder stands in for a user, so that an unknown address has a place to be reported at.
    const Element& file = File(address, {.where = m_Folder});
    std::vector<Element> roots;
    Expand(Specialise(file, {.where = file.where}), roots, 0);
    // A repeat or a false condition on the root can leave several or none.
    if (roots.size() != 1)
        file.Fail("a template has exactly one root");
    return m_Expanded.emplace(address, std::move(roots.front())).first->second;
}

Node& TemplateLibrary::Instantiate(std::string_view address, Node& parent)
{
    Node& root = Build(Load(address), parent);
    root.SetName(std::string(address));
    return root;
}

Node& TemplateLibrary::Build(const Element& element, Node& parent)
{
    Node& node = parent.AddChild(element);
    try
    {
        // The children come first, so the tag's function finds them in place. A prototype's
        // children are not built here.
        if (element.tag != "prototype")
            for (const Element& child : element.children)
                Build(child, node);
        // Expand leaves no element whose tag is not in m_Tags, so the lookup succeeds for whatever
        // Load returns.
        m_Tags.find(element.tag)->second(node);
        if (element.Flag("toggle-group"))
            node.Add<ToggleGroup>();
        if (element.Has("animator"))
            node.Add<Animator>();
        // Must come last, when the tag's function and the components have read what they use.
        element.FailOnUnreadAttribute();
    }
    catch (...)
    {
        // Takes the half-built node out of its parent; each enclosing Build does the same as the
        // error passes up.
        node.Destroy();
        throw;
    }
    return node;
}

const Element& TemplateLibrary::File(std::string_view address, const Element& user)
{
    if (const auto found = m_Files.find(address); found != m_Files.end())
        return found->second;
    const auto path = m_Paths.find(address);
    if (path == m_Paths.end())
        user.Fail(fmt::format("there is no tag or template named {}", address));
    return m_Files.emplace(address, Element::Load(path->second)).first->second;
}

void TemplateLibrary::Expand(Element element, std::vector<Element>& siblings, int depth)
{
    if (depth > s_DeepestNesting)
        element.Fail("a template includes itself");

    // Handled before the condition, so each copy can decide by its own {i}. With repeat="3" the
    // copies get 1, 2 and 3; zero or less gives none.
    if (element.Has("repeat"))
    {
        const int count = element.Integer("repeat");
        element.Remove("repeat");
        for (int index = 1; index <= count; ++index)
        {
            Element copy = element;
            Substitute(copy, "i", std::to_string(index));
            Expand(std::move(copy), siblings, depth);
        }
        return;
    }

    // Empty counts as false, so a parameter with an empty default can switch an element off.
    if (const std::string_view condition = element.Text("if", "true"); condition.empty() || condition == "false")
        return;
    element.Remove("if");
    // The included root goes through Expand again, as it may be an include or carry a repeat
    // itself. The greater depth is what stops a template that includes itself.
    if (!m_Tags.contains(element.tag))
        return Expand(Include(std::move(element)), siblings, depth + 1);

    // Done before the styles, so that a style can supply what an empty attribute leaves open.
    std::erase_if(element.attributes, [](const Element::Attribute& attribute) { return attribute.value.empty(); });
    // A copy, since ApplyStyles changes the attributes that the text belongs to.
    const std::string styles(element.Text("style"));
    ApplyStyles(element, styles, 0);
    // Not sooner: while it stands, ApplyStyles does not copy a style's own style attribute into
    // the element.
    element.Remove("style");
    // The old children are taken out first, so the expanded ones can be gathered in the same list.
    for (Element& child : std::exchange(element.children, {}))
        Expand(std::move(child), element.children, depth + 1);
    siblings.push_back(std::move(element));
}

Element TemplateLibrary::Include(Element use)
{
    const Element& file = File(use.tag == "include" ? use.Text("src") : use.tag, use);
    // Or else Specialise would set it on the included root, overriding a src there.
    if (use.tag == "include")
        use.Remove("src");
    return Specialise(file, std::move(use));
}

// The later of two styles wins, and a style wins over those it builds on.
void TemplateLibrary::ApplyStyles(Element& element, std::string_view names, int depth)
{
    if (depth > s_DeepestNesting)
        element.Fail("a style builds on itself");
    const std::vector<std::string_view> list = Split(names);
    // Goes from last to first and fills only what is missing, so the element's own attributes beat
    // all styles. With style="a b" and a color in both, b sets it and a finds it taken.
    for (auto name = list.rbegin(); name != list.rend(); ++name)
    {
        const auto style = m_Styles.find(*name);
        if (style == m_Styles.end())
            element.Fail(fmt::format("there is no style named {}", *name));
        for (const Element::Attribute& attribute : style->second.attributes)
            if (std::ranges::count(element.attributes, attribute.name, &Element::Attribute::name) == 0)
                element.Set(attribute.name, attribute.value);
        // Comes after the style's own attributes, so the styles it builds on just fill the gaps.
        ApplyStyles(element, style->second.Text("style"), depth + 1);
    }
}
}
