#pragma once

#include "framework/modals/Dialog.h"
#include "ramen/help/RamenHelpView.h"

namespace Kettlemoor
{
class IGameInformationController;

using RamenHelpPresenter = Presenter<RamenHelpView>;

// The pages about requests and development. They open by themselves after the first request and at the first visit to
// the workbench, and from then on when asked for.
class RamenHelp : public Dialog<RamenHelpPresenter>
{
public:
    RamenHelp(DialogContext& context, RamenHelpChecker& checker, IGameInformationController& information);

    Task<> Begin() override;
    Task<> Close() override;

private:
    RamenHelpChecker& m_Checker;
    IGameInformationController& m_GameInformationController;
    RamenHelpType m_Type = RamenHelpType::NORMAL;
};
}
