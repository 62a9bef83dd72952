/*
 * Declares the splash view, whose two flags link the skip, the end of the animation and the
 * closing.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/BackKeyController.h"
#include "framework/services/ILogger.h"

namespace Kettlemoor
{
class SplashView : public ViewBase
{
public:
    using ViewBase::ViewBase;

    // It has played to its end or been skipped. Both can happen.
    Observable<>& onStartObserve() { return m_OnStartObserve; }

    void Start() override;
    Task<> Open() override;
    Task<> Close() override;

private:
    Task<> PlayMoveIn();
    Task<> PlaySE();
    void Skip();

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    IBackKeyController& m_BackKeyController = Service<IBackKeyController>();
    ILogger& m_Logger = Service<ILogger>();
    ButtonBase& m_StartButton = Part<ButtonBase>("m_StartButton");
    Subject<> m_OnStartObserve;
    // Set by a skip. It keeps the end of "MoveIn" from publishing and makes Close play
    // "AllMoveOut" instead of "MoveOut".
    bool m_ForceClose = false;
    // Set as Close begins, after which Skip does nothing.
    bool m_DoClose = false;
};
}
