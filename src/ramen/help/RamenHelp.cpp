/*
 * Opens the help pages of the kind that the checker names and, on closing the introduction, plays
 * the notice held back for the request.
 */
#include "ramen/help/RamenHelp.h"

#include "foundation/contracts/Game.h"

namespace Kettlemoor
{
RamenHelp::RamenHelp(DialogContext& context, RamenHelpChecker& checker, IGameInformationController& information)
    : Dialog(context, ModalIndex::RamenHelp, "RamenHelpView", ViewLife::Remade), m_Checker(checker),
      m_GameInformationController(information)
{
}

Task<> RamenHelp::Begin()
{
    // Kept for Close, which has to know the kind that was opened and does not ask the checker for
    // it again.
    m_Type = m_Checker.GetHelpType();
    return m_Presenter.Open(m_Type);
}

Task<> RamenHelp::Close()
{
    // The first request's notice has been waiting for the introduction to end.
    if (m_Type == RamenHelpType::INTRO && m_Checker.informationRequestRamenData)
        m_GameInformationController.PlayRequestRamenReceip(*m_Checker.informationRequestRamenData);
    // Reached with or without a notice, so an introduction that has no request waiting still
    // closes as usual.
    return Dialog::Close();
}
}
