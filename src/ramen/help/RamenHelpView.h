/*
 * Declares the help screen, in which a PageTurner moves the pager and m_OnClose merges the ways
 * out. Set only ever adds pages and dots, so it is meant to be called once for a view.
 */
#pragma once

#include "engine/ui/Pager.h"
#include "foundation/PageTurner.h"
#include "foundation/ViewKit.h"
#include "foundation/contracts/Ramen.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
// Made anew for each opening. The first-time kinds have no way out but the button on their last page.
class RamenHelpView : public ViewBase
{
public:
    explicit RamenHelpView(Node& node);

    Observable<>& onCloseObserve() { return m_OnClose; }

    void Set(RamenHelpType type);

private:
    void AddPage(const Prototype& pageTemplate);
    // There is nothing to turn to from the last page, so the button goes away there.
    void ShowNextButton() { m_NextButton.SetActive(!m_Turner.IsOnLastPage()); }

    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    ButtonBase& m_MaskButton = Part<ButtonBase>("m_MaskButton");
    ButtonBase& m_NextButton = Part<ButtonBase>("m_NextButton");
    Pager& m_PageScroll = Part<Pager>("m_PageScroll");
    // Takes m_PageScroll in its initialiser, so it has to stay declared below it.
    PageTurner m_Turner{m_PageScroll, Part<ButtonBase>("m_PrevArrowButton"), Part<ButtonBase>("m_NextArrowButton"),
                        Service<IAudioPlayer>()};
    Subject<> m_OnClose;
};
}
