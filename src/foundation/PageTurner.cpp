/*
 * Arrows and dots both lead to TurnTo, which plays the click and moves the pager. The display
 * follows from the pager's own page event, so ShowPlace also runs when the page changes by other
 * means.
 */
#include "foundation/PageTurner.h"

#include "engine/ui/Pager.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/controls/ButtonBase.h"
#include "framework/controls/ToggleBase.h"

namespace Kettlemoor
{
PageTurner::PageTurner(Pager& pager, ButtonBase& previous, ButtonBase& next, IAudioPlayer& audioPlayer)
    : m_Pager(pager), m_Previous(previous), m_Next(next), m_AudioPlayer(audioPlayer)
{
    previous.onClickObserve().Subscribe(*this, [this] { TurnBy(-1); });
    next.onClickObserve().Subscribe(*this, [this] { TurnBy(1); });
    pager.onPageChanged().Subscribe(*this, [this] { ShowPlace(); });
}

void PageTurner::AddDot(ToggleBase& dot)
{
    // The page is the count of dots before this one joins, so the first dot turns to page 0.
    dot.onClickObserve().Subscribe(*this, [this, page = static_cast<int>(m_Dots.size())] { TurnTo(page); });
    m_Dots.push_back(&dot);
    ShowPlace();
}

void PageTurner::TurnBy(int pages)
{
    TurnTo(m_Pager.CenteredPage() + pages);
}

bool PageTurner::IsOnLastPage() const
{
    return m_Pager.CenteredPage() == m_Pager.PageCount() - 1;
}

void PageTurner::TurnTo(int page)
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_Pager.GoTo(page);
}

void PageTurner::ShowPlace()
{
    m_Previous.SetActive(m_Pager.CenteredPage() > 0);
    m_Next.SetActive(!IsOnLastPage());
    // A centred page without a dot makes at throw, so page 0 must be centred when the first dot is
    // added.
    m_Dots.at(m_Pager.CenteredPage())->SetOn(true);
}
}
