/*
 * Rolls the ending's pages and reveals the close button last. The roll runs on its own, so Open
 * waits only for the view's opening and not for the whole text.
 */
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
    // The fade changes only the alpha, so the rest of the colour has to be set here.
    m_EndingText.tint = m_TextStartColor;
    FadeIn(m_EndingText).Forget(*this);
    co_await ViewBase::Open();
}

Task<> EndingView::Play()
{
    m_Page1.SetActive(true);
    m_Page2.SetActive(false);
    m_CloseButton.SetActive(false);
    co_await m_Scroll.Roll(m_ScrollSpeed);
    m_Page2.SetActive(true);
    co_await FadeIn(m_Page2);
    m_CloseButton.SetActive(true);
}
}
