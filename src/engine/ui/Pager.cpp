/*
 * Slides a row of pages so that m_Position, a fraction counted in pages, settles on m_Page.
 * Dragging moves m_Position directly, while GoTo changes just m_Page and leaves the sliding to
 * Animate. Animate places every page each frame, so pages may be added or hidden at any time.
 */
#include "engine/ui/Pager.h"

#include "engine/async/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine
{
namespace
{
constexpr float s_SnapRate = 14;
// In pages: how far a swipe must go to turn one, how near counts as arrived, and how far the ends give.
constexpr float s_TurningDistance = 0.12f;
constexpr float s_Arrived = 0.001f;
constexpr float s_Give = 0.15f;

Node& ContentOf(Node& pager)
{
    if (pager.Children().empty())
        pager.Source().Fail("a pager needs a node to hold its pages");
    return *pager.Children().front();
}

void FillParent(Node& node)
{
    const Box& box = node.GetBox();
    // Checked first because Animate calls this for each page in every frame, and the box should be
    // edited only when it differs.
    if (box.width.kind != Length::Kind::Fill || box.height.kind != Length::Kind::Fill)
        node.EditBox().width = node.EditBox().height = Length::Fill();
}
}

Pager::Pager(Node& node) : Component(node), m_Content(ContentOf(node))
{
    node.clipsChildren = true;
    m_Content.EditBox().flow = Box::Flow::Overlay;
    FillParent(m_Content);
}

void Pager::GoTo(int page)
{
    page = std::clamp(page, 0, std::max(0, PageCount() - 1));
    if (std::exchange(m_Page, page) != page)
        m_OnPageChanged.Publish(page);
}

void Pager::Animate()
{
    if (!m_IsDragging)
    {
        // The remaining distance decays at the same pace at any frame rate: a frame of 1/60 s
        // leaves about 79% of it.
        const float distance = (m_Position - static_cast<float>(m_Page)) * std::exp(-s_SnapRate * DeltaTime());
        m_Position = static_cast<float>(m_Page) + (std::abs(distance) < s_Arrived ? 0 : distance);
    }
    const float width = GetNode().Size().x;
    float index = 0;
    for (Node* page : Pages())
    {
        FillParent(*page);
        page->position.x = (index++ - m_Position) * width;
    }
}

bool Pager::TakesDrag(Vec2 travel) const
{
    return std::abs(travel.x) >= std::abs(travel.y);
}

void Pager::OnDrag(const Pointer& pointer)
{
    m_IsDragging = true;
    const float last = static_cast<float>(std::max(0, PageCount() - 1));
    m_Position = std::clamp(m_Position - pointer.delta.x / GetNode().Size().x, -s_Give, last + s_Give);
}

void Pager::OnDragEnd(const Pointer&)
{
    m_IsDragging = false;
    // Dragging from page 1 to 1.2 moves 0.2, more than 0.12, and goes to page 2. However long the
    // drag, it turns one page at most.
    if (const float moved = m_Position - static_cast<float>(m_Page); std::abs(moved) > s_TurningDistance)
        GoTo(m_Page + (moved > 0 ? 1 : -1));
}

bool Pager::OnWheel(float notches)
{
    // Notches that arrive during a slide are ignored. The exact comparison works because Animate
    // ends a slide right on the page.
    if (m_Position == static_cast<float>(m_Page))
        GoTo(m_Page + (notches < 0 ? 1 : -1));
    return true;
}

std::vector<Node*> Pager::Pages() const
{
    std::vector<Node*> pages;
    for (const auto& child : m_Content.Children())
        if (child->IsActive())
            pages.push_back(child.get());
    return pages;
}
}
