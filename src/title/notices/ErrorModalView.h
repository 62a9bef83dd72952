/*
 * Puts an error text on a label and offers one button to answer it.
 */
#pragma once

#include "foundation/ViewKit.h"

namespace Kettlemoor
{
class ErrorModalView : public ModalViewBase
{
public:
    using ModalViewBase::ModalViewBase;

    Observable<>& select() { return m_YesButton.onClickObserve(); }

    /* An empty key falls back to the text for an unknown error. */
    void Set(std::string_view key) { m_Info.Bind("UI", key.empty() ? "STR_ERROR_UNKNOWN" : key); }

private:
    ButtonBase& m_YesButton = Part<ButtonBase>("m_YesButton");
    Label& m_Info = Part<Label>("m_Info");
};
}
