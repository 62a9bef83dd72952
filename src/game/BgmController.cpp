/*
 * Starts the shop's music once loading has ended, and changes it with the fever, the ending and
 * the music switch. The constructor subscribes to all three, and their handlers keep the flags
 * from which the next piece is chosen. Playing is started without waiting for it, except in
 * RestartFeverTheme(), where the order matters.
 */
#include "game/BgmController.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Story.h"
#include "foundation/contracts/Title.h"
#include "foundation/data/SoundNameKeys.h"
#include "foundation/save/LoadChecker.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
namespace
{
// How long the piece before takes to fade, in milliseconds.
constexpr int s_SlowFade = 500;
constexpr int s_QuickFade = 100;
constexpr int s_Cut = 1;
}

BgmController::BgmController(const ILoadChecker& loadChecker, IFeverChecker& feverChecker, IEnding& ending,
                             ISetting& setting, IAudioPlayer& audioPlayer)
    : m_LoadChecker(loadChecker), m_AudioPlayer(audioPlayer)
{
    // Any state other than Empty counts as a fever.
    feverChecker.onEnable().Changes().Subscribe(*this,
                                                [this](FeverState state) { OnFever(state != FeverState::Empty); });
    ending.onEnable().Changes().Subscribe(*this, [this](bool isOpen) { OnEnding(isOpen); });
    setting.changeBgmEnable().Subscribe(*this, [this](bool isOn) { OnMusicSwitch(isOn); });
}

Task<> BgmController::Init()
{
    // No music starts here; that is left to Tick(), which waits for the loading to end.
    co_await NextFrame();
}

void BgmController::Tick()
{
    // PlayMainTheme() sets m_IsPlaying and nothing clears it, so this starts the theme at most
    // once. Later returns to it come from the handlers.
    if (m_LoadChecker.IsLoadEnd() && !m_IsFever && !m_IsEnding && !m_IsPlaying)
        PlayMainTheme(s_SlowFade);
}

void BgmController::OnFever(bool isFever)
{
    m_IsFever = isFever;
    // A fever that ends during the ending changes no music; OnEnding() chooses the next piece when
    // the ending is over.
    if (m_IsFever)
        m_AudioPlayer.PlayBGM(SoundNameKeys::bgmFever, s_QuickFade).Forget();
    else if (!m_IsEnding)
        PlayMainTheme(s_SlowFade);
}

void BgmController::OnEnding(bool isEnding)
{
    m_IsEnding = isEnding;
    // The ending may close while a fever is still on, and then the fever's piece comes back
    // instead of the main theme.
    if (m_IsEnding)
        m_AudioPlayer.PlayBGM(SoundNameKeys::bgmEnding, s_QuickFade).Forget();
    else if (m_IsFever)
        m_AudioPlayer.PlayBGM(SoundNameKeys::bgmFever, s_QuickFade).Forget();
    else
        PlayMainTheme(0);
}

void BgmController::OnMusicSwitch(bool isOn)
{
    if (!isOn)
        m_AudioPlayer.StopBGM(s_Cut).Forget();
    else if (m_IsFever)
        RestartFeverTheme().Forget();
    else
        PlayMainTheme(0);
}

void BgmController::PlayMainTheme(int fadeOutMillisecond)
{
    m_IsPlaying = true;
    m_AudioPlayer.PlayBGM(SoundNameKeys::bgmKettlemoor, fadeOutMillisecond).Forget();
}

Task<> BgmController::RestartFeverTheme()
{
    // The stop has to complete first, or it could cut off the piece that is started next.
    co_await m_AudioPlayer.StopBGM(s_Cut);
    co_await m_AudioPlayer.PlayBGM(SoundNameKeys::bgmFever, s_Cut);
}
}
