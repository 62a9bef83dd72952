#pragma once

#include "foundation/ViewKit.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
class HelpView : public ClosableView<ViewBase>
{
public:
    explicit HelpView(Node& node);

private:
    bool IsOnLastPage() const;
    void TurnTo(int page);
    void ShowPlace();

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    Pager& m_Pager = Part<Pager>("m_Pager");
    ButtonBase& m_NextArrowButton = Part<ButtonBase>("m_NextArrowButton");
    ButtonBase& m_PrevArrowButton = Part<ButtonBase>("m_PrevArrowButton");
    ButtonBase& m_NextButton = Part<ButtonBase>("m_NextButton");
    Label& m_NextLabel = Part<Label>("m_NextLabel");
    std::vector<ToggleBase*> m_ToggleList = Parts<ToggleBase>("m_Toggle");
};
}
