#pragma once

#include "engine/scene/Component.h"
#include "foundation/contracts/Game.h"

namespace Kettlemoor
{
// The television on the wall. It is lit while a reward is on offer, and a tap then opens the offer.
class TvView : public Component, public ITvView
{
public:
    TvView(Node& node, IModalStateChanger& modalChanger, IAudioPlayer& audioPlayer);

    void SetEnable(bool enable, bool playSE) final;
    bool CheckEnable() const final { return m_EnableTv.IsActive(); }

private:
    void OnTap();

    Node& m_EnableTv = Part("m_EnableTv");
    Node& m_DisableTv = Part("m_DisableTv");
    IModalStateChanger& m_ModalChanger;
    IAudioPlayer& m_AudioPlayer;
};
}
