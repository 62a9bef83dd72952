#pragma once

#include "framework/modals/Dialog.h"
#include "title/notices/InfoModalView.h"

namespace Kettlemoor
{
using InformationPresenter = Presenter<InfoModalView>;

// A fixed page of notices. Dismissing it closes every dialog, and the back key does not dismiss it.
class Information : public Dialog<InformationPresenter>
{
public:
    explicit Information(DialogContext& context);

private:
    void Connect(InfoModalView& view) override;
    void OnBack() override {}
};
}
