/*
 * Opens the ending with its particles and decides how it is left. A first ending clears the main
 * story's save data, saves, and goes to the title by way of a fade and a transition. If that save
 * fails, or the ending was already recorded, the dialog is popped instead. Sound effects are
 * paused while it is open, and both ways out have to resume them.
 */
#include "story/ending/Ending.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "foundation/contracts/Title.h"
#include "foundation/data/ScreenIndex.h"
#include "foundation/save/ISaveDataManager.h"
#include "framework/audio/AudioVolumeController.h"
#include "framework/transition/Transition.h"
#include "story/trigger/StoryTrigger.h"

namespace Kettlemoor
{
namespace
{
constexpr int s_MusicFadeMilliseconds = 500;
}

EndingPresenter::EndingPresenter(ITemplateLoader& loader)
    : Presenter(loader, "EndingView", ViewLife::Remade), m_Loader(loader)
{
}

Task<> EndingPresenter::Open()
{
    co_await CreateView();
    // Made apart from the view under its own anchor, so Close has to destroy it separately.
    m_Particle = *co_await m_Loader.Create<EndingParticle>("EndingParticle", SceneAnchorIndex::ParticleRoot);
    co_await m_View->Open();
}

Task<> EndingPresenter::Close()
{
    co_await Presenter::Close();
    // The handle may be empty, for example if the particle was never created.
    if (m_Particle)
        m_Particle->Close();
}

Ending::Ending(DialogContext& context, IStoryRepository& repository, StoryTrigger& trigger,
               Pendral::AudioVolumeController& volume, ISaveDataManager& saveDataManager, IReview& review,
               ErrorModalRepository& errorRepository, ITransition& transition, Engine::Runtime& runtime)
    : Dialog(context, ModalIndex::Ending), m_Repository(repository), m_Trigger(trigger), m_Volume(volume),
      m_SaveDataManager(saveDataManager), m_Review(review), m_ErrorRepository(errorRepository),
      m_Transition(transition), m_Runtime(runtime)
{
}

Task<> Ending::Begin()
{
    m_OnEnable.Force(true);
    m_Volume.PauseSE(true);
    co_await m_Presenter.Open();
}

Task<> Ending::Close()
{
    co_await m_Presenter.Close();
    m_OnEnable.Force(false);
    m_Volume.PauseSE(false);
}

void Ending::Dismiss()
{
    // The dialog stays up during the fade, so a second press must not save and leave again.
    if (m_IsReturning)
        return;
    // False means there is no first ending to record, so it closes like any dialog.
    if (!m_Trigger.SetEnding())
        return m_Changer.Pop();

    // Cleared before the save, so that the saved data no longer holds the episode.
    m_Repository.SetMainStorySaveData({});
    if (m_SaveDataManager.TrySave())
        return ReturnToTitle().Forget();

    // Leaving the shop now would lose all that has happened since the last save.
    m_Changer.Pop();
    m_ErrorRepository.errorMessageKey = ErrorModalRepository::saveFailedKey;
    m_Changer.Push(ModalIndex::Error);
}

Task<> Ending::ReturnToTitle()
{
    // Set before the first wait, so the guard in Dismiss holds from the start.
    m_IsReturning = true;
    m_Review.SetEnding();
    m_AudioPlayer.StopAllSE();
    co_await m_AudioPlayer.StopBGM(s_MusicFadeMilliseconds);
    co_await m_Transition.Start();
    // This path does not pop the dialog, so it lifts the pause from Begin itself. The effects were
    // stopped earlier and the transition has run, so none is heard again here.
    m_Volume.PauseSE(false);
    m_Runtime.LoadScene("Title");
}
}
