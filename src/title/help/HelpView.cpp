/*
 * Ties the pager, its dots and the next button together, so that the button turns pages until the
 * last and then closes the help.
 */
#include "title/help/HelpView.h"

#include "engine/ui/Pager.h"
#include "framework/controls/ToggleBase.h"

namespace Kettlemoor
{
HelpView::HelpView(Node& node) : ClosableView(node)
{
    const std::vector<ToggleBase*> dots = Parts<ToggleBase>("m_Toggle");
    if (std::ssize(dots) != m_Pager.PageCount())
        Setting().Fail("there must be a dot for every page");
    for (ToggleBase* dot : dots)
        m_Turner.AddDot(*dot);

    m_NextButton.onClickObserve().Subscribe(*this, [this] {
        if (m_Turner.IsOnLastPage())
            m_OnClose.Publish();
        else
            m_Turner.TurnBy(1);
    });
    m_Pager.onPageChanged().Subscribe(*this, [this] { NameNextButton(); });
    // Names the button for the page shown at the start, before any page change is published.
    NameNextButton();
}

void HelpView::NameNextButton()
{
    m_NextLabel.Bind("UI", m_Turner.IsOnLastPage() ? "STR_HELP_DONE" : "STR_HELP_NEXT");
}
}
