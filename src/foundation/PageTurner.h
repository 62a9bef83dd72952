#pragma once

#include "foundation/Prelude.h"

namespace Kettlemoor
{
// The two arrows and the row of dots that turn a book of help pages, and show where it lies open.
class PageTurner : public Owner
{
public:
    PageTurner(Pager& pager, ButtonBase& previous, ButtonBase& next, IAudioPlayer& audioPlayer);

    // One for each page, in order.
    void AddDot(ToggleBase& dot);
    void TurnBy(int pages);
    bool IsOnLastPage() const;

private:
    void TurnTo(int page);
    void ShowPlace();

    Pager& m_Pager;
    ButtonBase& m_Previous;
    ButtonBase& m_Next;
    IAudioPlayer& m_AudioPlayer;
    std::vector<ToggleBase*> m_Dots;
};
}
