/*
 * Declares the modal that lists the storytellers and passes a choice on to the detail page through
 * a shared repository.
 */
#pragma once

#include "framework/modals/Dialog.h"
#include "story/list/StoryDetailRepository.h"
#include "story/list/StoryListView.h"

namespace Kettlemoor
{
class IInterstitialChecker;
class StoryTrigger;

using StoryListPresenter = Presenter<StoryListView>;

// Everyone who has a story to tell. Choosing one opens their page.
class StoryListModal : public Dialog<StoryListPresenter>
{
public:
    StoryListModal(DialogContext& context, StoryDetailRepository& detailRepository, StoryTrigger& trigger,
                   IInterstitialChecker& interstitial, ILocalizeController& localizeController, ILogger& logger);

    Task<> Begin() override;
    Task<> Close() override;

private:
    void Connect(StoryListView& view) override;
    // Takes a customer's id or StoryEntity::mainStoryId, since the main button publishes through
    // the same event.
    void Select(int customerId);

    // Held by reference, so it must outlive this modal.
    StoryDetailRepository& m_DetailRepository;
    StoryTrigger& m_Trigger;
    IInterstitialChecker& m_Interstitial;
    ILocalizeController& m_LocalizeController;
    ILogger& m_Logger;
};
}
