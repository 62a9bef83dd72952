#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/modals/Dialog.h"

namespace Kettlemoor
{
using BustleView = ClosableView<ModalViewBase>;
using BustlePresenter = Presenter<BustleView>;

// Says that the shop is humming. All that it says is in its template.
class Bustle : public Dialog<BustlePresenter>
{
public:
    explicit Bustle(DialogContext& context) : Dialog(context, ModalIndex::Bustle, "BustleView") {}
};
}
