#pragma once

#include "framework/modals/Dialog.h"
#include "ramen/hint/RamenHintView.h"

namespace Kettlemoor
{
class CreateRamenManager;
class RamenHintController;

using RamenHintPresenter = Presenter<RamenHintView>;

// The hint sheet, which sells the answer to the current request a piece at a time.
class RamenHint : public Dialog<RamenHintPresenter>
{
public:
    RamenHint(DialogContext& context, const CreateRamenManager& workbench, RamenHintController& hints);

    Task<> Begin() override;

private:
    void Connect(View& view) override;

    const CreateRamenManager& m_CreateRamenManager;
    RamenHintController& m_RamenHintController;
};
}
