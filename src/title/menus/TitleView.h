/*
 * Declares the title view, which reports a start or the dialog that was asked for, and opens
 * neither itself.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
class TitleView : public ViewBase
{
public:
    explicit TitleView(Node& node);

    Observable<>& onStartObserve() { return m_OnStartObserve; }
    Observable<ModalIndex>& changeModalIndex() { return m_ChangeModalIndex; }

    Task<> Open() override;
    Task<> Close() override;

private:
    void OpensDialog(std::string_view buttonId, ModalIndex index);
    Task<> PlayUntouchable(std::string animationName);

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    /* Lies in the way of taps while "MoveIn" or "MoveOut" plays; see PlayUntouchable. */
    Node& m_Fade = Part("m_Fade");
    Subject<> m_OnStartObserve;
    Subject<ModalIndex> m_ChangeModalIndex;
};
}
