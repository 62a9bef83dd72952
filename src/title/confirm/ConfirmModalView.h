/*
 * Shows a question's info text and passes the player's answer on as a bool; the title and type
 * aren't displayed.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "title/confirm/ConfirmRepository.h"

namespace Kettlemoor
{
class ConfirmModalView : public QuestionView<ModalViewBase>
{
public:
    using QuestionView::QuestionView;

    Observable<bool>& selectConfirm() { return m_OnAnswer; }

    void Set(const ConfirmInfo& info) { m_Info.SetText(info.info); }

private:
    Label& m_Info = Part<Label>("m_Info");
};
}
