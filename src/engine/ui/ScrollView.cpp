/*
 * Scrolls by moving the content's position, which is the only record of the offset. Drags, the
 * wheel, code and coasting all go through MoveTo, which publishes the change and forgets any
 * position set by code. Animate runs each frame: it reapplies a position that awaits layout, then
 * tracks the finger's speed or coasts, and places the thumb last.
 */
#include "engine/ui/ScrollView.h"

#include "engine/async/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine
{
namespace
{
// Rates of exponential decay, per second.
constexpr float s_Friction = 3.5f;
constexpr float s_Spring = 14;
constexpr float s_VelocitySmoothing = 20;

constexpr float s_RestingSpeed = 8;
// Slower than this, a row can be aimed at.
constexpr float s_ReadableSpeed = 240;
constexpr float s_OverscrollResistance = 0.35f;
constexpr float s_PixelsPerNotch = 140;
constexpr float s_ShortestThumb = 72;

Node& ContentOf(Node& view)
{
    if (view.Children().empty())
        view.Source().Fail("a scroll view needs content");
    return *view.Children().front();
}
}

ScrollView::ScrollView(Node& node) : Component(node), m_Content(ContentOf(node))
{
    node.clipsChildren = true;
    Box& content = m_Content.EditBox();
    // Offset is the negated position, which holds only while the content hangs from the top.
    content.anchor.y = content.pivot.y = 0;
    for (const auto& child : node.Children())
        if (child->Name() == "Thumb")
            m_Thumb = child.get();
    if (m_Thumb)
        m_Thumb->EditBox().anchor.y = m_Thumb->EditBox().pivot.y = 0;
}

float ScrollView::VerticalNormalizedPosition()
{
    const float range = Range();
    // With a range of 400, an offset of 100 reads as 0.75.
    return range > 0 ? 1 - Offset() / range : m_SetPosition.value_or(1);
}

void ScrollView::SetVerticalNormalizedPosition(float position)
{
    m_Velocity = 0;
    MoveTo((1 - position) * Range());
    // Must follow MoveTo, which clears it.
    m_SetPosition = position;
    m_AwaitsLayout = true;
}

Task<> ScrollView::Roll(float speed)
{
    SetVerticalNormalizedPosition(1);
    // The position is read back each frame, so a drag carries over. Content too short to scroll
    // reads back the set position and so still reaches the end.
    while (VerticalNormalizedPosition() >= 0)
    {
        co_await NextFrame();
        SetVerticalNormalizedPosition(VerticalNormalizedPosition() - speed * DeltaTime());
    }
    SetVerticalNormalizedPosition(0);
}

void ScrollView::OnDisable()
{
    m_IsDragging = false;
    m_Velocity = 0;
}

void ScrollView::Animate()
{
    // If the player has scrolled since, MoveTo has cleared the set position and nothing is
    // reapplied.
    if (m_AwaitsLayout && m_SetPosition)
        SetVerticalNormalizedPosition(*m_SetPosition);
    m_AwaitsLayout = false;

    const float seconds = DeltaTime();
    // Smooths the speed so that one uneven frame does not decide the fling: at 1/60 s about 72% of
    // the old velocity stays. The check on seconds avoids dividing by 0.
    if (m_IsDragging && seconds > 0)
        m_Velocity = Lerp((Offset() - m_LastOffset) / seconds, m_Velocity, std::exp(-s_VelocitySmoothing * seconds));
    else
        Coast(seconds);
    m_LastOffset = Offset();
    if (m_Thumb)
        PlaceThumb();
}

bool ScrollView::Catch()
{
    // Stops the coasting in any case, and tells whether it was too fast to aim at a row.
    return std::abs(std::exchange(m_Velocity, 0)) > s_ReadableSpeed;
}

bool ScrollView::TakesDrag(Vec2 travel) const
{
    return std::abs(travel.y) > std::abs(travel.x);
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    m_IsDragging = true;
    const bool isPastEnd = Offset() < 0 || Offset() > Range();
    MoveTo(Offset() - pointer.delta.y * (isPastEnd ? s_OverscrollResistance : 1));
}

bool ScrollView::OnWheel(float notches)
{
    m_Velocity = 0;
    MoveTo(std::clamp(Offset() - notches * s_PixelsPerNotch, 0.f, Range()));
    return true;
}

float ScrollView::Range()
{
    const float window = GetNode().Size().y - GetNode().GetBox().padding.Total().y;
    // Content 900 high with margins of 20, in a view of 500 with padding of 20, can scroll 920 -
    // 480 = 440. Content that fits gives 0.
    return std::max(0.f, m_Content.Size().y + m_Content.GetBox().margin.Total().y - window);
}

void ScrollView::MoveTo(float offset)
{
    if (offset == Offset())
        return;
    m_SetPosition.reset();
    m_Content.position.y = -offset;
    m_OnScroll.Publish();
}

void ScrollView::Coast(float seconds)
{
    const float inside = std::clamp(Offset(), 0.f, Range());
    // Past an end the spring replaces inertia. The last pixel is jumped, since decay alone would
    // never arrive.
    if (const float excess = Offset() - inside; excess != 0)
    {
        m_Velocity = 0;
        MoveTo(std::abs(excess) < 1 ? inside : inside + excess * std::exp(-s_Spring * seconds));
    }
    else if (std::abs(m_Velocity) > s_RestingSpeed)
    {
        // This may run past an end; the next frame's spring then pulls it back.
        MoveTo(Offset() + m_Velocity * seconds);
        m_Velocity *= std::exp(-s_Friction * seconds);
    }
}

void ScrollView::PlaceThumb()
{
    const float range = Range();
    m_Thumb->SetActive(range > 0);
    if (range <= 0)
        return;
    const float window = GetNode().LocalRect().height;
    const float padding = m_Thumb->GetBox().floats ? 0 : GetNode().GetBox().padding.Total().y;
    const float track = window - padding - m_Thumb->GetBox().margin.Total().y;
    // The thumb's share of the track is the window's share of the content: a window of 500 over a
    // range of 500 gives half the track.
    const float length = std::max(s_ShortestThumb, track * window / (window + range));
    if (m_Thumb->GetBox().height.pixels != length)
        m_Thumb->EditBox().height = Length::Fixed(length);
    // The clamp holds the thumb inside its track while the content is pulled past an end.
    m_Thumb->position.y = (track - length) * std::clamp(Offset() / range, 0.f, 1.f);
}
}
