#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Box.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine
{
class Component;
class Node;
class Runtime;

// A weak pointer to a node or a component. It is null from the moment the node is destroyed.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(T& target) : m_Target(&target), m_IsAlive(target.Liveness()) {}

    T* Get() const { return m_IsAlive && *m_IsAlive ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return Get() ? *m_Target : throw std::bad_weak_ptr(); }
    T* operator->() const { return &**this; }

private:
    T* m_Target = nullptr;
    std::shared_ptr<const bool> m_IsAlive;
};

// What an animation adds to a node's own placement and colour.
struct Pose
{
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color tint;
    float alpha = 1;
};

// One thing in the scene, in the world or the interface: a name, a place, children, and components that give it
// looks and behaviour. Its parent owns it. Its own coordinates are design pixels from its pivot, y down.
class Node
{
public:
    Node(Runtime& runtime, const Element& source);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    Runtime& GetRuntime() const { return m_Runtime; }
    // The template element that it was made from.
    const Element& Source() const { return m_Source; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The names from the scene's root down, without the nameless.
    std::string Path() const;

    Node* Parent() const { return m_Parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    bool IsInside(const Node& ancestor) const;
    Node& AddChild(const Element& source);
    Node& AddChild(std::string name);
    // Keeps its local placement, and goes in front of its new siblings.
    void SetParent(Node& parent);
    void MoveToFront() { SetParent(*m_Parent); }
    void MoveToBack();

    // It vanishes and its handles go null at once; it is freed at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return !*m_IsAlive; }
    std::shared_ptr<const bool> Liveness() const { return m_IsAlive; }

    bool IsActive() const { return m_IsActive; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool active);
    // Hides every child but those of that name. False if there is none.
    bool ShowOnly(std::string_view childName);

    // The nearest descendant of that name. In "a/b", b is looked for below a.
    Node* Find(std::string_view path) const;
    // As Find, but a missing one is an error naming the template's file and line.
    Node& Get(std::string_view path) const;
    // In the template's order.
    std::vector<Node*> FindAll(std::string_view path) const;

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }

    template <class T>
    T* FindComponent() const
    {
        for (const auto& component : m_Components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    // Its component of that type, which it must have; or for Node, itself.
    template <class T>
    T& As()
    {
        if constexpr (std::is_same_v<T, Node>)
            return *this;
        else if (T* found = FindComponent<T>())
            return *found;
        else
            FailForLackOf(typeid(T));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    const Box& GetBox() const { return m_Box; }
    // For changing the box; layout runs again.
    Box& EditBox();
    void SetSize(Vec2 size);
    // Components call this when what they would measure has changed.
    void InvalidateLayout();
    // Brings the layout up to date first. It works on hidden nodes too.
    Vec2 Size();
    // As of the latest layout.
    Rect LocalRect() const { return Rect::At(m_Size * m_Box.pivot * -1, m_Size); }

    // Its tint with its pose's and its shade.
    Color ShownTint() const;

    Transform ToParent() const;
    // To design pixels from the design's top left corner.
    Transform ToScreen();
    Vec2 ScreenPosition() { return ToScreen().origin; }
    void SetScreenPosition(Vec2 point);
    Rect ScreenRect();

    // World coordinates are units of 100 design pixels from the middle of the screen, y up.
    Vec2 WorldPosition();
    void SetWorldPosition(Vec2 point);
    // Where its own "up" points, in world coordinates.
    Vec2 WorldUp();

    // The offset from where layout puts it.
    Vec2 position;
    Vec2 scale{1, 1};
    // Degrees, clockwise.
    float rotation = 0;
    // Multiplies its own colours and its descendants'; the alpha fades the group.
    Color tint;
    Pose pose;
    // A control's dip, and the dimming of what cannot be used; apart from the pose, so that clips leave them alone.
    float pressScale = 1;
    Color shade;

    // In the world, higher is nearer. Without one it has its parent's.
    std::optional<int> sortingOrder;
    bool isWorld = false;
    bool clipsChildren = false;
    bool blocksTaps = false;
    // While it blocks, taps still reach this node and its descendants, whatever lies between.
    Handle<Node> tapsPassTo;

private:
    friend class Layout;
    friend class Stage;

    void Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    [[noreturn]] void FailForLackOf(const std::type_info& type) const;

    Runtime& m_Runtime;
    const Element& m_Source;
    std::string m_Name;
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::shared_ptr<bool> m_IsAlive = std::make_shared<bool>(true);
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = true;

    Box m_Box;
    // Where layout put its pivot, in the parent's coordinates.
    Vec2 m_Placed;
    Vec2 m_Size;
    bool m_NeedsLayout = true;
};
}
