/*
 * Plays the splash in and reports when it is over. Open starts the animation and the sound without
 * waiting for them. The end of the animation or a skip publishes the event, and Close then plays
 * the view out.
 */
#include "title/menus/SplashView.h"

#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
void SplashView::Start()
{
    m_StartButton.onClickObserve().Subscribe(*this, [this] { Skip(); });
    m_BackKeyController.onBack().Subscribe(*this, [this] { Skip(); });
}

Task<> SplashView::Open()
{
    m_ForceClose = false;
    co_await Delay(0.001f);
    SetActive(true);
    m_BackKeyController.Enable(true);
    PlayMoveIn().Forget();
    PlaySE().Forget();
}

Task<> SplashView::Close()
{
    m_Logger.Log("Splash Close start");
    m_DoClose = true;
    co_await PlayAnimation(m_ForceClose ? "AllMoveOut" : "MoveOut");
    m_Logger.Log("Splash Close end");
    SetActive(false);
}

Task<> SplashView::PlayMoveIn()
{
    co_await PlayAnimation("MoveIn");
    // A skip has already published the event, so the end of the animation must not repeat it.
    if (!m_ForceClose)
        m_OnStartObserve.Publish();
}

Task<> SplashView::PlaySE()
{
    co_await Delay(0.1f);
    m_AudioPlayer.Sound(SoundNameKeys::seSplash);
}

void SplashView::Skip()
{
    // Once closing has begun, further taps and back keys have nothing left to skip.
    if (m_DoClose)
        return;
    m_ForceClose = true;
    m_OnStartObserve.Publish();
}
}
