/*
 * Switches the television between lit and dark, and opens the reward dialog when it is tapped
 * while lit. The lit node itself holds the state, so there is no separate flag to keep in step.
 */
#include "game/props/TvView.h"

#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/controls/ButtonBase.h"
#include "framework/modals/ModalStateChanger.h"

namespace Kettlemoor
{
TvView::TvView(Node& node, IModalStateChanger& modalChanger, IAudioPlayer& audioPlayer)
    : Component(node), m_ModalChanger(modalChanger), m_AudioPlayer(audioPlayer)
{
    node.As<ButtonBase>().onClick().Subscribe(*this, [this](const Engine::Pointer& pointer) {
        if (pointer.id == 0)
            OnTap();
    });
    // Starts dark, and silently, since nothing has been switched off yet.
    SetEnable(false, false);
}

void TvView::SetEnable(bool enable, bool playSE)
{
    // The playing sound has to be stopped before the switch-off sound is played in its place.
    if (playSE && !enable)
        m_AudioPlayer.StopSE(SoundNameKeys::seTvPlay);
    if (playSE)
        m_AudioPlayer.Sound(enable ? SoundNameKeys::seTvPlay : SoundNameKeys::seTvStop);
    m_EnableTv.SetActive(enable);
    m_DisableTv.SetActive(!enable);
}

void TvView::OnTap()
{
    if (!CheckEnable())
        return;
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_ModalChanger.Push(ModalIndex::Reward);
}
}
