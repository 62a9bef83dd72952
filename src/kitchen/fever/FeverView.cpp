/*
 * Brings in the banner and particles when a fever starts and takes them out when it ends. The info
 * part goes after five seconds, or sooner if the fever does.
 */
#include "kitchen/fever/FeverView.h"

namespace Kettlemoor
{
namespace
{
constexpr float s_InfoSeconds = 5;
}

void FeverView::Play(FeverState state)
{
    m_FeverText.SetActive(state == FeverState::Fever);
    m_SuperFeverText.SetActive(state == FeverState::SuperFever);
    m_Info.SetActive(true);
    m_Icon.SetActive(true);
    m_Animator.Play("MoveIn");
    m_Particle.Play();
    HideInfoLater().Forget();
}

void FeverView::End()
{
    m_Info.SetActive(false);
    m_Animator.Play("MoveOut");
    m_Particle.Stop();
}

Task<> FeverView::HideInfoLater()
{
    co_await Delay(s_InfoSeconds);
    m_Info.SetActive(false);
}
}
