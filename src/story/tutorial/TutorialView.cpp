/*
 * Keeps the current step's panel active and the other panels inactive, and points the spotlight at
 * what that panel lights up. Panel events are wired once, in the constructor.
 */
#include "story/tutorial/TutorialView.h"

#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/ILogger.h"

namespace Kettlemoor
{
TutorialView::TutorialView(Node& node) : ViewBase(node)
{
    for (TutorialStepView* panel : m_TutorialStepList)
    {
        panel->onClick().Subscribe(*this, [this] { m_AudioPlayer.Sound(SoundNameKeys::seClick); });
        m_OnNext.Relay(*this, panel->onNext());
    }
}

void TutorialView::View(TutorialStep step)
{
    m_Panel = nullptr;
    for (TutorialStepView* panel : m_TutorialStepList)
    {
        panel->SetActive(panel->step() == step);
        if (panel->IsActive())
            m_Panel = panel;
    }
    // A panel swallows stray taps itself, so the mask is needed just when no panel matched.
    m_MaskButton.SetActive(!m_Panel);
}

void TutorialView::Update()
{
    m_Spotlight.Follow(m_Panel ? m_Panel->LitArea() : Engine::Rect{});
}
}
