#pragma once

#include "foundation/data/ScreenIndex.h"
#include "framework/modals/Dialog.h"
#include "title/help/HelpView.h"

namespace Kettlemoor
{
using HelpPresenter = Presenter<HelpView>;

// How to run the shop, in pictures. It always opens at its first page.
class Help : public Dialog<HelpPresenter>
{
public:
    explicit Help(DialogContext& context) : Dialog(context, ModalIndex::Help, "HelpView", ViewLife::Remade) {}
};
}
