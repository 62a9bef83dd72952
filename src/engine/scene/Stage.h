#pragma once

#include "engine/assets/Element.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

namespace Engine
{
inline constexpr Vec2 designSize{1080, 1920};
inline constexpr float pixelsPerUnit = 100;

// The node tree and its fit into the window. The design is scaled to fit and centred; the canvas is as much round
// it as the window shows, up to a limit.
class Stage
{
public:
    explicit Stage(Runtime& runtime);

    // Each fills the canvas. The lasting layer is in front, and survives scene loads.
    Node& SceneLayer() { return m_SceneLayer; }
    Node& LastingLayer() { return m_LastingLayer; }
    Node& Root() { return m_Root; }

    // In device pixels.
    void SetWindowSize(Vec2 size);
    Vec2 WindowSize() const { return m_WindowSize; }
    // In design pixels. No part of a desktop's window is hidden, so all of the canvas is safe.
    Rect Canvas() const { return m_Canvas; }
    Rect SafeArea() const { return m_Canvas; }
    const Transform& ScreenToDevice() const { return m_ScreenToDevice; }

    void StartComponents();
    void UpdateComponents();
    void AnimateComponents();
    void UpdateLayout();
    void Draw(DrawList& list);
    void FreeDestroyedNodes();

    // The top-most node that blocks a tap at this point of the screen.
    Node* NodeAt(Vec2 point);

private:
    friend class Node;

    // A shown node with all that it inherits.
    struct Placed
    {
        Node* node;
        Transform toScreen;
        Color tint;
        Rect clip;
        int order;
        bool isWorld;
    };

    const std::vector<Component*>& ActiveComponents();
    void CollectComponents(const Node& node);
    template <class Step>
    void ForEachActiveComponent(Step step);

    const std::vector<Placed>& BackToFront();
    void PlaceAll();
    void Place(Node& node, const Placed& parent);
    Node* TopmostAt(Vec2 point, const Node& within) const;

    Vec2 m_WindowSize;
    Rect m_Canvas;
    Transform m_ScreenToDevice;

    std::vector<Component*> m_Active;
    bool m_IsActiveListStale = true;
    std::vector<Placed> m_Placed;
    std::vector<Node*> m_Destroyed;

    Element m_RootSource;
    Node m_Root;
    Node& m_SceneLayer;
    Node& m_LastingLayer;
};
}
