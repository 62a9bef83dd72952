/*
 * Keeps the scene's tree: nodes own their children and components, pass visibility down, pass
 * layout marks up, and turn their own coordinates into screen and world ones. Destruction has two
 * stages: Destroy hides a node, makes the handles into its subtree null and lists it with the
 * stage, which later detaches and frees it. Changes to the tree or to visibility mark the stage's
 * list of active components as stale. Questions about size or place on the screen bring the layout
 * up to date first, so they may be asked at any point between changes.
 */
#include "engine/scene/Node.h"

#include "engine/Runtime.h"
#include "engine/scene/Layout.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine
{
namespace
{
// Nodes keep a reference to their source, so this one has to outlive them.
const Element s_NoSource{.tag = "node", .where = "a node made by code"};

// Goes depth first in the order of the children. Hidden nodes are found too, but a destroyed one
// is passed over with all below it.
void CollectNamed(const Node& node, std::string_view name, std::vector<Node*>& found)
{
    for (const auto& child : node.Children())
    {
        if (child->IsDestroyed())
            continue;
        if (child->Name() == name)
            found.push_back(child.get());
        CollectNamed(*child, name, found);
    }
}

int DepthOf(const Node* node)
{
    return node->Parent() ? DepthOf(node->Parent()) + 1 : 0;
}

Vec2 ToWorld(Vec2 direction)
{
    return Vec2{direction.x, -direction.y} / pixelsPerUnit;
}
}

Node::Node(Runtime& runtime, const Element& source)
    : position(source.Pair("pos")), scale(source.Pair("scale", {1, 1})), rotation(source.Number("rotation")),
      tint(source.Colour("tint") * Color().WithAlpha(source.Number("alpha", 1))), clipsChildren(source.Flag("clip")),
      blocksTaps(source.Flag("block")), m_Runtime(runtime), m_Source(source), m_Name(source.Text("id")),
      m_IsActive(source.Flag("active", true)), m_Box(Box::Read(source))
{
    // Left empty when the attribute is missing, since an empty order is what makes the stage use
    // the parent's.
    if (source.Has("order"))
        sortingOrder = source.Integer("order");
}

Node::~Node()
{
    *m_IsAlive = false;
    // A view's tasks and handlers point at its parts, so they end before the parts do.
    for (const auto& component : m_Components)
        component->StopActivities();
    // The last one added goes first, so a component can still reach those added before it. The
    // children are freed only after this body, and so outlast the components.
    while (!m_Components.empty())
        m_Components.pop_back();
}

std::string Node::Path() const
{
    const std::string above = m_Parent ? m_Parent->Path() : std::string();
    return above.empty() || m_Name.empty() ? above + m_Name : above + '/' + m_Name;
}

bool Node::IsInside(const Node& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

Node& Node::AddChild(const Element& source)
{
    Node& child = *m_Children.emplace_back(std::make_unique<Node>(m_Runtime, source));
    child.m_Parent = this;
    // Set directly, as a new child has no components to notify yet. Liveness is taken from the
    // parent as well, so a child added to a destroyed node counts as destroyed from the start.
    child.m_IsActiveInHierarchy = m_IsActiveInHierarchy && child.m_IsActive;
    *child.m_IsAlive = *m_IsAlive;
    InvalidateLayout();
    return child;
}

Node& Node::AddChild(std::string name)
{
    Node& child = AddChild(s_NoSource);
    child.m_Name = std::move(name);
    return child;
}

// The new parent must not lie inside this node. If it is the present one, the node just moves to
// the end of the list, which is the front.
void Node::SetParent(Node& parent)
{
    if (IsDestroyed())
        return;
    if (parent.IsDestroyed())
        return Destroy();
    // Detach needs the old parent, so m_Parent changes only after it; RefreshActive needs the new
    // one, so it runs last.
    parent.m_Children.push_back(Detach());
    m_Parent = &parent;
    parent.InvalidateLayout();
    RefreshActive();
}

void Node::MoveToBack()
{
    if (IsDestroyed())
        return;
    MoveToFront();
    auto& siblings = m_Parent->m_Children;
    // Brings the last child to the start and keeps the others in order: moving B back in A, B, C
    // gives A, C, B and then B, A, C.
    std::ranges::rotate(siblings, siblings.end() - 1);
}

void Node::Destroy()
{
    // Hidden first: a component may answer that by destroying the node itself.
    SetActive(false);
    // A second entry in the stage's list would have the node detached twice.
    if (IsDestroyed())
        return;
    const auto expire = [](auto& self, Node& node) -> void {
        *node.m_IsAlive = false;
        for (const auto& child : node.m_Children)
            self(self, *child);
    };
    // The whole subtree expires, but only its top is listed, because freeing that frees the rest.
    expire(expire, *this);
    m_Runtime.stage.m_Destroyed.push_back(this);
}

void Node::DestroyChildren()
{
    for (const auto& child : m_Children)
        child->Destroy();
}

void Node::SetActive(bool active)
{
    if (active == m_IsActive || IsDestroyed())
        return;
    m_IsActive = active;
    // The parent is marked, not this node: a hidden node's own mark would stop at itself, and the
    // siblings have to close up or make room.
    m_Parent->InvalidateLayout();
    RefreshActive();
}

bool Node::ShowOnly(std::string_view childName)
{
    for (const auto& child : m_Children)
        child->SetActive(child->m_Name == childName);
    return std::ranges::any_of(m_Children, &Node::IsActive);
}

Node* Node::Find(std::string_view path) const
{
    const std::vector<Node*> found = FindAll(path);
    // Of several at the same depth, the first in the template's order wins.
    return found.empty() ? nullptr : *std::ranges::min_element(found, {}, DepthOf);
}

Node& Node::Get(std::string_view path) const
{
    Node* const found = Find(path);
    if (!found)
        m_Source.Fail(fmt::format("{} has no part named {}", m_Name.empty() ? "<" + m_Source.tag + ">" : m_Name, path));
    return *found;
}

std::vector<Node*> Node::FindAll(std::string_view path) const
{
    std::vector<Node*> found;
    // Splits at the last slash: "a/b/c" first finds every "a/b", then looks for c below each.
    if (const auto slash = path.rfind('/'); slash != path.npos)
    {
        for (const Node* outer : FindAll(path.substr(0, slash)))
            CollectNamed(*outer, path.substr(slash + 1), found);
    }
    else
        CollectNamed(*this, path, found);
    return found;
}

Box& Node::EditBox()
{
    InvalidateLayout();
    return m_Box;
}

void Node::SetSize(Vec2 size)
{
    EditBox().width = Length::Fixed(size.x);
    m_Box.height = Length::Fixed(size.y);
}

void Node::InvalidateLayout()
{
    // The mark must climb, because Arrange does not look below a clean node.
    m_NeedsLayout = true;
    // What happens inside a hidden node moves nothing round it.
    if (m_Parent && m_IsActive)
        m_Parent->InvalidateLayout();
}

Vec2 Node::Size()
{
    // The stage lays out what is shown; ArrangeHidden adds this node and its ancestors where they
    // are hidden, and does nothing otherwise.
    m_Runtime.stage.UpdateLayout();
    Layout::ArrangeHidden(*this);
    return m_Size;
}

Color Node::ShownTint() const
{
    return tint * pose.tint * Color().WithAlpha(pose.alpha) * shade;
}

Transform Node::ToParent() const
{
    return Transform::From(m_Placed + position + pose.offset, rotation + pose.rotation,
                           scale * pose.scale * pressScale);
}

Transform Node::ToScreen()
{
    // Called for its effect: ToParent reads m_Placed, which is current for the node and its
    // ancestors only after layout.
    Size();
    Transform transform;
    for (const Node* node = this; node; node = node->m_Parent)
        transform = node->ToParent() * transform;
    return transform;
}

void Node::SetScreenPosition(Vec2 point)
{
    Size();
    // Position counts from where layout put the pivot: a point at (120, 80) in the parent's
    // coordinates, with m_Placed at (100, 50), gives (20, 30).
    position = m_Parent->ToScreen().Inverse().Apply(point) - m_Placed;
}

Rect Node::ScreenRect()
{
    // Comes first, as it updates the size that LocalRect reads.
    const Transform toScreen = ToScreen();
    return toScreen.Bounds(LocalRect());
}

Vec2 Node::WorldPosition()
{
    return ToWorld(ScreenPosition() - designSize / 2);
}

void Node::SetWorldPosition(Vec2 point)
{
    SetScreenPosition(designSize / 2 + Vec2{point.x, -point.y} * pixelsPerUnit);
}

Vec2 Node::WorldUp()
{
    // Up is negative y on the screen; ToWorld flips it. Dividing by the length then takes the
    // scale out.
    const Vec2 up = ToWorld(ToScreen().Turn({0, -1}));
    return up / up.Length();
}

void Node::Adopt(std::unique_ptr<Component> component)
{
    m_Components.push_back(std::move(component));
    m_Runtime.stage.m_IsActiveListStale = true;
    InvalidateLayout();
}

// The caller gets ownership, while m_Parent still names the old parent. The active list holds
// plain pointers, so it has to be rebuilt before its next use.
std::unique_ptr<Node> Node::Detach()
{
    auto& siblings = m_Parent->m_Children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_Parent->InvalidateLayout();
    m_Runtime.stage.m_IsActiveListStale = true;
    return self;
}

// Children first, so that a node's animator has the last word on what shows below it.
void Node::RefreshActive()
{
    const bool isActive = m_IsActive && m_Parent->m_IsActiveInHierarchy;
    // If the outcome is the same, nothing below can have changed either.
    if (isActive == m_IsActiveInHierarchy)
        return;
    m_IsActiveInHierarchy = isActive;
    m_Runtime.stage.m_IsActiveListStale = true;
    // By index, since OnEnable and OnDisable may add children or components, which would
    // invalidate iterators.
    for (std::size_t index = 0; index < m_Children.size(); ++index)
        m_Children[index]->RefreshActive();
    for (std::size_t index = 0; index < m_Components.size(); ++index)
        isActive ? m_Components[index]->OnEnable() : m_Components[index]->OnDisable();
}

void Node::FailForLackOf(const std::type_info& type) const
{
    m_Source.Fail(fmt::format("the <{}> named {} is not a {}", m_Source.tag, m_Name, NameOf(type)));
}
}
