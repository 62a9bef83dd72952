#pragma once

#include "engine/async/Task.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

#include <optional>

namespace Engine
{
// A window onto its first child, which is dragged up and down with inertia, or wheeled.
class ScrollView : public Component, public InputTarget
{
public:
    explicit ScrollView(Node& node);

    Node& Content() const { return m_Content; }
    // How many design pixels of the content are above the window.
    float Offset() const { return -m_Content.position.y; }

    // 1 is the top and 0 the bottom. It may be set while hidden, and beyond either end.
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    // From the top to the bottom, by so much of the whole a second. It goes on from wherever the player drags it.
    Task<> Roll(float speed);
    // The offset has changed, by the player's doing or by code.
    Observable<>& onScroll() { return m_OnScroll; }

    bool Blocks(Vec2 point) const override { return GetNode().LocalRect().Contains(point); }
    void OnDisable() override;
    void Animate() override;

    bool Catch() override;
    bool TakesDrag(Vec2 travel) const override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { m_IsDragging = false; }
    bool OnWheel(float notches) override;

private:
    float Range();
    void MoveTo(float offset);
    void Coast(float seconds);
    void PlaceThumb();

    Node& m_Content;
    Node* m_Thumb = nullptr;
    Subject<> m_OnScroll;
    // What code last set, while it still holds: content shorter than the window has no position to read back.
    std::optional<float> m_SetPosition;
    // A position is applied again in the next frame that shows it: the content may not have been there yet.
    bool m_AwaitsLayout = false;
    float m_Velocity = 0;
    float m_LastOffset = 0;
    bool m_IsDragging = false;
};
}
