#pragma once

#include "foundation/contracts/Story.h"
#include "framework/modals/Dialog.h"
#include "story/ending/EndingView.h"

namespace Pendral
{
class AudioVolumeController;
}

namespace Kettlemoor
{
class IReview;
class ISaveDataManager;
class StoryTrigger;
struct ErrorModalRepository;

// Makes the view and its blossom anew for every opening.
class EndingPresenter : public Presenter<EndingView>
{
public:
    explicit EndingPresenter(ITemplateLoader& loader);

    Task<> Open() override;
    Task<> Close() override;

private:
    ITemplateLoader& m_Loader;
    Handle<EndingParticle> m_Particle;
};

// Follows the last main episode, with no sound but its music. The first time, closing it saves and leaves for the
// title; after that it is a dialog like any other.
class Ending : public Dialog<EndingPresenter>, public IEnding
{
public:
    Ending(DialogContext& context, IStoryRepository& repository, StoryTrigger& trigger,
           Pendral::AudioVolumeController& volume, ISaveDataManager& saveDataManager, IReview& review,
           ErrorModalRepository& errorRepository, ITransition& transition, Engine::Runtime& runtime);

    ReadOnlyReactiveProperty<bool>& onEnable() override { return m_OnEnable; }

    Task<> Begin() override;
    Task<> Close() override;

private:
    void OnBack() override {}
    void Dismiss() override;
    Task<> ReturnToTitle();

    IStoryRepository& m_Repository;
    StoryTrigger& m_Trigger;
    Pendral::AudioVolumeController& m_Volume;
    ISaveDataManager& m_SaveDataManager;
    IReview& m_Review;
    ErrorModalRepository& m_ErrorRepository;
    ITransition& m_Transition;
    Engine::Runtime& m_Runtime;

    ReactiveProperty<bool> m_OnEnable;
    bool m_IsReturning = false;
};
}
