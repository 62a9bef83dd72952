#pragma once

#include "framework/modals/Dialog.h"
#include "title/credits/StaffRollView.h"

namespace Kettlemoor
{
using StaffRollPresenter = Presenter<StaffRollView>;

// The credits. They roll once, and wait at their end to be closed.
class StaffRoll : public Dialog<StaffRollPresenter>
{
public:
    explicit StaffRoll(DialogContext& context) : Dialog(context, ModalIndex::StaffRoll, "StaffRollView") {}

private:
    void OnBack() override { Dialog::Dismiss(); }
    void Dismiss() override { DismissAll(); }
};
}
