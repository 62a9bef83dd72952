/*
 * Opening arms the view for one tap, which plays a click and publishes onEnter; what closes it is
 * the listener's business.
 */
#include "delivery/result/DeliveryResultWaitView.h"

#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
DeliveryResultWaitView::DeliveryResultWaitView(Node& node) : ViewBase(node)
{
    Part<ButtonBase>("m_EnterButton").onClickObserve().Subscribe(*this, [this] { OnClose(); });
}

Task<> DeliveryResultWaitView::Open()
{
    m_ButtonEnable = true;
    m_AudioPlayer.Sound(SoundNameKeys::seTakeoutCome);
    return ViewBase::Open();
}

void DeliveryResultWaitView::OnClose()
{
    // Cleared by the first call, so a double tap enters once.
    if (!std::exchange(m_ButtonEnable, false))
        return;
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_OnEnter.Publish();
}
}
