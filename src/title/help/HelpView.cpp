#include "title/help/HelpView.h"

#include "engine/ui/Pager.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/controls/ToggleBase.h"

namespace Kettlemoor
{
HelpView::HelpView(Node& node) : ClosableView(node)
{
    if (std::ssize(m_ToggleList) != m_Pager.PageCount())
        Setting().Fail("there must be a dot for every page");

    m_PrevArrowButton.onClickObserve().Subscribe(*this, [this] { TurnTo(m_Pager.CenteredPage() - 1); });
    m_NextArrowButton.onClickObserve().Subscribe(*this, [this] { TurnTo(m_Pager.CenteredPage() + 1); });
    m_NextButton.onClickObserve().Subscribe(*this, [this] {
        if (IsOnLastPage())
            m_OnClose.Publish();
        else
            TurnTo(m_Pager.CenteredPage() + 1);
    });
    for (int page = 0; page < m_Pager.PageCount(); ++page)
        m_ToggleList[page]->onClickObserve().Subscribe(*this, [this, page] { TurnTo(page); });
    m_Pager.onPageChanged().Subscribe(*this, [this] { ShowPlace(); });
    ShowPlace();
}

bool HelpView::IsOnLastPage() const
{
    return m_Pager.CenteredPage() == m_Pager.PageCount() - 1;
}

void HelpView::TurnTo(int page)
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_Pager.GoTo(page);
}

void HelpView::ShowPlace()
{
    m_PrevArrowButton.SetActive(m_Pager.CenteredPage() > 0);
    m_NextArrowButton.SetActive(!IsOnLastPage());
    m_NextLabel.Bind("UI", IsOnLastPage() ? "STR_HELP_DONE" : "STR_HELP_NEXT");
    m_ToggleList.at(m_Pager.CenteredPage())->SetOnWithoutNotify(true);
}
}
