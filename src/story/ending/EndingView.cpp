#include "story/ending/EndingView.h"

#include "engine/animation/Tween.h"
#include "story/ending/CharaMove.h"

namespace Kettlemoor
{
namespace
{
Task<> FadeIn(Node& node)
{
    return Engine::Tween(1, Engine::Ease::Linear, [&node](float alpha) { node.tint.a = alpha; });
}
}

EndingView::EndingView(Node& node) : ViewBase(node)
{
    AttachAll<CharaMove>("Cloud");
}

Task<> EndingView::Open()
{
    Play().Forget();
    m_EndingText.tint = m_TextStartColor;
    FadeIn(m_EndingText).Forget(*this);
    co_await ViewBase::Open();
}

Task<> EndingView::Play()
{
    m_Page1.SetActive(true);
    m_Page2.SetActive(false);
    m_CloseButton.SetActive(false);
    co_await Scroll();
    m_Page2.SetActive(true);
    co_await FadeIn(m_Page2);
    m_CloseButton.SetActive(true);
}

// The position is kept here, since the scroll view has none to give back before it is laid out.
Task<> EndingView::Scroll()
{
    for (float position = 1; position >= 0; position -= m_ScrollSpeed * DeltaTime())
    {
        m_Scroll.SetVerticalNormalizedPosition(position);
        co_await NextFrame();
    }
    m_Scroll.SetVerticalNormalizedPosition(0);
}
}
