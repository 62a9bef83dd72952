/*
 * Shows the review question and merges its buttons into one stream of answers, so the dialog need
 * not know which button was pressed.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "framework/audio/IAudioPlayer.h"
#include "title/review/Review.h"

namespace Kettlemoor
{
class ReviewView : public ModalViewBase
{
public:
    explicit ReviewView(Node& node);

    Observable<SelectReviewType>& select() { return m_Select; }

    /* True picks the wording for the prompt after the ending, whatever the name suggests. */
    void Set(bool isTitle) { m_Text.Bind("UI", isTitle ? "STR_REVIEW_INFO_002" : "STR_REVIEW_INFO_001"); }

private:
    void Answers(std::string_view buttonId, SelectReviewType answer, const char* sound);

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    Label& m_Text = Part<Label>("m_Text");
    Subject<SelectReviewType> m_Select;
};
}
