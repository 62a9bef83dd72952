/*
 * Holds the paged help view, whose next button changes its label with the page.
 */
#pragma once

#include "foundation/PageTurner.h"
#include "foundation/ViewKit.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
class HelpView : public ClosableView<ViewBase>
{
public:
    explicit HelpView(Node& node);

private:
    void NameNextButton();

    Pager& m_Pager = Part<Pager>("m_Pager");
    /* Built from m_Pager, so it must stay declared below it: members are initialised in order of
       declaration. */
    PageTurner m_Turner{m_Pager, Part<ButtonBase>("m_PrevArrowButton"), Part<ButtonBase>("m_NextArrowButton"),
                        Service<IAudioPlayer>()};
    ButtonBase& m_NextButton = Part<ButtonBase>("m_NextButton");
    Label& m_NextLabel = Part<Label>("m_NextLabel");
};
}
