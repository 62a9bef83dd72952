#pragma once

#include "framework/modals/Dialog.h"
#include "title/review/ReviewView.h"

namespace Kettlemoor
{
using ReviewPresenter = Presenter<ReviewView>;

// Asks whether the player likes the game. The back key postpones the question, without a sound.
class ReviewModal : public Dialog<ReviewPresenter>, public IReviewChecker
{
public:
    explicit ReviewModal(DialogContext& context);

    Observable<SelectReviewType>& select() override { return m_Select; }
    bool isTitle() const override { return m_IsTitle; }
    void SetIsTitle(bool isTitle) override { m_IsTitle = isTitle; }

    Task<> Begin() override { return m_Presenter.Open(m_IsTitle); }

private:
    void Connect(ReviewView& view) override;
    void OnBack() override { Answer(SelectReviewType::Postpone); }
    void Answer(SelectReviewType answer);

    Subject<SelectReviewType> m_Select;
    bool m_IsTitle = false;
};
}
