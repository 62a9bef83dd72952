/*
 * Ties each of the three buttons to one answer and one sound, so a press plays the sound and then
 * publishes the answer.
 */
#include "title/review/ReviewView.h"

#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
ReviewView::ReviewView(Node& node) : ModalViewBase(node)
{
    Answers("m_PostponeButton", SelectReviewType::Postpone, SoundNameKeys::seCancel);
    Answers("m_StartButton", SelectReviewType::Start, SoundNameKeys::seClick);
    Answers("m_RejectButton", SelectReviewType::Reject, SoundNameKeys::seCancel);
}

void ReviewView::Answers(std::string_view buttonId, SelectReviewType answer, const char* sound)
{
    // Captured by value because the handler outlives this call. The sound is a bare pointer, so
    // its text must live as long as the subscription.
    Part<ButtonBase>(buttonId).onClickObserve().Subscribe(*this, [this, answer, sound] {
        m_AudioPlayer.Sound(sound);
        m_Select.Publish(answer);
    });
}
}
