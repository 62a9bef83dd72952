/*
 * Shows the message whose key stands in a shared repository at the moment the dialog begins.
 */
#pragma once

#include "foundation/contracts/Title.h"
#include "framework/modals/Dialog.h"
#include "title/notices/ErrorModalView.h"

namespace Kettlemoor
{
using ErrorModalPresenter = Presenter<ErrorModalView>;

// Tells the player what has gone wrong.
class ErrorModal : public Dialog<ErrorModalPresenter>
{
public:
    ErrorModal(DialogContext& context, const ErrorModalRepository& repository);

    Task<> Begin() override { return m_Presenter.Open(m_Repository.errorMessageKey); }

private:
    void Connect(ErrorModalView& view) override;

    // Held by reference, so a key written just before the push is the one shown. The repository
    // must outlive the dialog.
    const ErrorModalRepository& m_Repository;
};
}
