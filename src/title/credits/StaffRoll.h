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
    explicit StaffRoll(DialogContext& context);

private:
    void OnBack() override { Dialog::Dismiss(); }
    // Unlike the back key, the button closes every dialog.
    void Dismiss() override;
};
}
