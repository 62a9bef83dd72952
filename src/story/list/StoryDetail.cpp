/*
 * Gathers one customer's data for the page and passes on what is picked there. Begin finds the
 * customer that the detail repository names, loads the text tables and opens the view with
 * episodes, favourites and the state of the ending. A pick then pushes the story or the ending on
 * top.
 */
#include "story/list/StoryDetail.h"

#include "foundation/data/MasterData.h"
#include "foundation/data/ScreenIndex.h"
#include "foundation/data/SoundNameKeys.h"
#include "story/player/StoryRepository.h"
#include "story/trigger/StoryTrigger.h"

namespace Kettlemoor
{
StoryDetail::StoryDetail(DialogContext& context, const StoryDetailRepository& detailRepository,
                         StoryRepository& repository, StoryTrigger& trigger, const MasterData& master,
                         ILocalizeController& localizeController)
    : Dialog(context, ModalIndex::StoryDetail, "StoryDetailView"), m_DetailRepository(detailRepository),
      m_Repository(repository), m_Trigger(trigger), m_Master(master), m_LocalizeController(localizeController)
{
}

Task<> StoryDetail::Begin()
{
    const CustomerMasterData* const customer = FindById(m_Master.m_CustomerDataList, m_DetailRepository.customerId);
    // The id must be set before this dialog is pushed, as the page has nothing to show without a
    // customer.
    if (!customer)
        throw std::logic_error("no customer has been chosen");

    // Loaded one after another before the view opens, so its names are ready when they are bound.
    for (const char* table : {"CharName", "Episode", "Food"})
        co_await m_LocalizeController.PreloadTable(table);
    co_await m_Presenter.Open(m_Trigger.GetStoryDetailViewData(customer->m_Id), *customer, FavoritesOf(*customer),
                              m_Trigger.enableEnding());
}

void StoryDetail::Connect(StoryDetailView& view)
{
    view.onSelect().Subscribe(*this, [this](int talkId) {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        // The push carries only the dialog's index, so the episode and customer have to be stored
        // first.
        m_Repository.SetLoadId(talkId, m_DetailRepository.customerId);
        m_Changer.Push(ModalIndex::Story);
    });
    view.onEnding().Subscribe(*this, [this] {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        m_Changer.Push(ModalIndex::Ending);
    });
}

std::vector<FoodMasterData> StoryDetail::FavoritesOf(const CustomerMasterData& customer) const
{
    std::vector<FoodMasterData> favorites;
    for (const int foodId : customer.m_FavoriteFoodIdList)
        if (const FoodMasterData* const food = FindById(m_Master.m_FoodDataList, foodId))
            favorites.push_back(*food);
    return favorites;
}
}
