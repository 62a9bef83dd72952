/*
 * Hands the error dialog its repository and turns a press of the view's button into a dismissal.
 */
#include "title/notices/ErrorModal.h"

#include "foundation/data/ScreenIndex.h"

namespace Kettlemoor
{
ErrorModal::ErrorModal(DialogContext& context, const ErrorModalRepository& repository)
    : Dialog(context, ModalIndex::Error, "ErrorModalView", ViewLife::Remade), m_Repository(repository)
{
}

void ErrorModal::Connect(ErrorModalView& view)
{
    view.select().Subscribe(*this, [this] { Dismiss(); });
}
}
