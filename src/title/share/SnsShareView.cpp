/*
 * Moves the share question in and out, and publishes the answer only when the way out has
 * finished. The mask is on during both animations and off while the question waits.
 */
#include "title/share/SnsShareView.h"

#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
SnsShareView::SnsShareView(Node& node) : QuestionView(node)
{
    m_OnAnswer.Subscribe(*this, [this](bool isYes) { Answer(isYes).Forget(); });
}

Task<> SnsShareView::Answer(bool isYes)
{
    m_AudioPlayer.Sound(isYes ? SoundNameKeys::seClick : SoundNameKeys::seCancel);
    co_await ButtonClose();
    m_Share.Publish(isYes);
}

Task<> SnsShareView::Open()
{
    m_Mask.SetActive(true);
    SetActive(true);
    GetNode().MoveToFront();
    co_await PlayAnimation("MoveIn");
    m_Mask.SetActive(false);
}

Task<> SnsShareView::Close()
{
    // No animation here, since an answer has already played the way out in ButtonClose.
    SetActive(false);
    co_await NextFrame();
}

// The modal machine switches the back key on again when it has closed the dialog.
Task<> SnsShareView::ButtonClose()
{
    m_BackKeyController.Enable(false);
    m_Mask.SetActive(true);
    co_await PlayAnimation("MoveOut");
    m_Mask.SetActive(false);
}
}
