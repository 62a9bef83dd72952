#pragma once

#include "engine/assets/Element.h"

#include <functional>
#include <map>

namespace Engine
{
class Node;

// The view templates, by address, and the making of nodes from them. docs/views.md gives the format.
class TemplateLibrary
{
public:
    // Gives a node the components of its tag. Its children have been built by then.
    using Furnisher = std::function<void(Node&)>;

    explicit TemplateLibrary(const std::string& folder);

    void DefineTag(std::string tag, Furnisher furnisher);

    bool Has(std::string_view address) const { return m_Paths.contains(address); }
    std::vector<std::string> Addresses() const;
    // The template with its shared parts and styles written out. It is read once and kept.
    const Element& Load(std::string_view address);

    // The root is named after the address.
    Node& Instantiate(std::string_view address, Node& parent);
    Node& Build(const Element& element, Node& parent);

private:
    const Element& File(std::string_view address, const Element& user);
    void Expand(Element element, std::vector<Element>& siblings, int depth);
    Element Include(Element use);
    void ApplyStyles(Element& element, std::string_view names, int depth);

    std::string m_Folder;
    std::map<std::string, std::string, std::less<>> m_Paths;
    std::map<std::string, Element, std::less<>> m_Files;
    std::map<std::string, Element, std::less<>> m_Expanded;
    std::map<std::string, Element, std::less<>> m_Styles;
    std::map<std::string, Furnisher, std::less<>> m_Tags;
};
}
