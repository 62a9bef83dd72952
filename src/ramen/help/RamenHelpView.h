#pragma once

#include "engine/ui/Pager.h"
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
    void TurnTo(int page);
    void ShowPosition();

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    ButtonBase& m_MaskButton = Part<ButtonBase>("m_MaskButton");
    ButtonBase& m_NextArrowButton = Part<ButtonBase>("m_NextArrowButton");
    ButtonBase& m_PrevArrowButton = Part<ButtonBase>("m_PrevArrowButton");
    ButtonBase& m_NextButton = Part<ButtonBase>("m_NextButton");
    Pager& m_PageScroll = Part<Pager>("m_PageScroll");
    std::vector<ToggleBase*> m_ToggleList;
    Subject<> m_OnClose;
};
}
