/*
 * Runs the list of storytellers. Begin loads the text tables and opens the view with the trigger's
 * data, and a choice in the view leads through Select to the detail modal. The chosen id travels
 * there in the shared StoryDetailRepository.
 */
#include "story/list/StoryListModal.h"

#include "foundation/contracts/Services.h"
#include "foundation/data/ScreenIndex.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/services/ILogger.h"
#include "story/trigger/StoryTrigger.h"

namespace Kettlemoor
{
StoryListModal::StoryListModal(DialogContext& context, StoryDetailRepository& detailRepository, StoryTrigger& trigger,
                               IInterstitialChecker& interstitial, ILocalizeController& localizeController,
                               ILogger& logger)
    : Dialog(context, ModalIndex::StoryList, "StoryListView"), m_DetailRepository(detailRepository), m_Trigger(trigger),
      m_Interstitial(interstitial), m_LocalizeController(localizeController), m_Logger(logger)
{
}

Task<> StoryListModal::Begin()
{
    // Awaited before the view opens, because its names are bound by key from CharName.
    for (const char* table : {"CharName", "Episode", "Food"})
        co_await m_LocalizeController.PreloadTable(table);
    co_await m_Presenter.Open(m_Trigger.GetStoryListViewData());
}

Task<> StoryListModal::Close()
{
    co_await m_Presenter.Close();
    m_Interstitial.Check();
}

void StoryListModal::Connect(StoryListView& view)
{
    view.onSelect().Subscribe(*this, [this](int customerId) { Select(customerId); });
}

void StoryListModal::Select(int customerId)
{
    m_Logger.Log("StoryListModal Customer Id : {}", customerId);
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_Trigger.SetNewFlag(customerId);
    // Stored before the push, so the chosen customer is already in place when the detail modal
    // opens.
    m_DetailRepository.customerId = customerId;
    m_Changer.Push(ModalIndex::StoryDetail);
}
}
