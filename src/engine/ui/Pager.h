#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

namespace Engine
{
// Shows one page at a time, and slides sideways to the next. The pages are the shown children of its first child.
class Pager : public Component, public InputTarget
{
public:
    explicit Pager(Node& node);

    Node& Content() const { return m_Content; }
    int PageCount() const { return static_cast<int>(Pages().size()); }
    // The page that it rests on or is sliding to, from 0.
    int CenteredPage() const { return m_Page; }
    Observable<int>& onPageChanged() { return m_OnPageChanged; }

    // A page beyond either end means that end.
    void GoTo(int page);

    bool Blocks(Vec2 point) const override { return GetNode().LocalRect().Contains(point); }
    void OnDisable() override { m_IsDragging = false; }
    void Animate() override;

    bool TakesDrag(Vec2 travel) const override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    bool OnWheel(float notches) override;

private:
    std::vector<Node*> Pages() const;

    Node& m_Content;
    Subject<int> m_OnPageChanged;
    int m_Page = 0;
    // In pages.
    float m_Position = 0;
    bool m_IsDragging = false;
};
}
