/*
 * Passes the view's answer on to the dialog's own subscribers and then closes the dialog.
 */
#include "title/review/ReviewModal.h"

#include "foundation/data/ScreenIndex.h"

namespace Kettlemoor
{
ReviewModal::ReviewModal(DialogContext& context)
    : Dialog(context, ModalIndex::ReviewModal, "ReviewView", ViewLife::Remade)
{
}

void ReviewModal::Connect(ReviewView& view)
{
    view.select().Subscribe(*this, [this](SelectReviewType answer) { Answer(answer); });
}

void ReviewModal::Answer(SelectReviewType answer)
{
    // Published before the pop, so the subscribers hear the answer before the closing is asked
    // for.
    m_Select.Publish(answer);
    m_Changer.Pop();
}
}
