#pragma once

#include "engine/assets/Element.h"
#include "engine/core/Owner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Services.h"

namespace Engine
{
struct Painter;

// Looks or behaviour on a node, which owns it. A view is a component that takes its parts as it is built:
//
//     Label& m_Name = Part<Label>("m_Name");
//     IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
//
// Its tasks and subscriptions end with it. Its destructor must touch no service and no other node.
class Component : public Owner
{
public:
    explicit Component(Node& node) : m_Node(node) {}
    virtual ~Component() = default;

    Node& GetNode() const { return m_Node; }
    std::shared_ptr<const bool> Liveness() const { return m_Node.Liveness(); }
    bool IsActive() const { return m_Node.IsActive(); }
    void SetActive(bool active) { m_Node.SetActive(active); }

    // Once, in its first active frame.
    virtual void Start() {}
    // Every frame while it is active, after the scopes' ticks.
    virtual void Update() {}
    // Likewise, after all the updates.
    virtual void Animate() {}
    // Its node has become active or inactive in the hierarchy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // The size its content wants, given at most this much room; either side may be infinite.
    virtual Vec2 Measure(Vec2 /*room*/) { return {}; }
    // Its node and everything below have just been given their sizes.
    virtual void OnLayout() {}
    virtual void Draw(const Painter&) {}
    // Whether a tap at this point of its node stops here.
    virtual bool Blocks(Vec2 /*point*/) const { return false; }

protected:
    // The descendant with this id, or that one's component.
    template <class T = Node>
    T& Part(std::string_view id) const
    {
        return m_Node.Get(id).As<T>();
    }

    template <class T = Node>
    T* OptionalPart(std::string_view id) const
    {
        Node* const found = m_Node.Find(id);
        return found ? &found->As<T>() : nullptr;
    }

    template <class T = Node>
    std::vector<T*> Parts(std::string_view id) const
    {
        std::vector<T*> parts;
        for (Node* found : m_Node.FindAll(id))
            parts.push_back(&found->As<T>());
        return parts;
    }

    // Puts a component of the game's on the descendant with this id.
    template <class T, class... Args>
    T& Attach(std::string_view id, Args&&... args) const
    {
        return m_Node.Get(id).Add<T>(std::forward<Args>(args)...);
    }

    template <class T>
    std::vector<T*> AttachAll(std::string_view id) const
    {
        std::vector<T*> attached;
        for (Node* found : m_Node.FindAll(id))
            attached.push_back(&found->Add<T>());
        return attached;
    }

    template <class T>
    T& Service() const
    {
        return GetServices().Get<T>();
    }

    // Its element's attributes: Setting().Number("m_ScrollSpeed").
    const Element& Setting() const { return m_Node.Source(); }
    Runtime& GetRuntime() const { return m_Node.GetRuntime(); }

private:
    friend class Stage;

    const Services& GetServices() const;

    Node& m_Node;
    bool m_HasStarted = false;
};
}
