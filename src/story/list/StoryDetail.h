/*
 * Declares the dialog that joins the chosen customer, the master data and the story's progress
 * into one page. It reads the choice from one repository and writes the episode to play into
 * another.
 */
#pragma once

#include "framework/modals/Dialog.h"
#include "story/list/StoryDetailRepository.h"
#include "story/list/StoryDetailView.h"

namespace Kettlemoor
{
class StoryRepository;
class StoryTrigger;
struct MasterData;

using StoryDetailPresenter = Presenter<StoryDetailView>;

// One customer's page: who they are, when they come, what they like, and their episodes to play again.
class StoryDetail : public Dialog<StoryDetailPresenter>
{
public:
    StoryDetail(DialogContext& context, const StoryDetailRepository& detailRepository, StoryRepository& repository,
                StoryTrigger& trigger, const MasterData& master, ILocalizeController& localizeController);

    Task<> Begin() override;

private:
    void Connect(StoryDetailView& view) override;
    // Returns copies, so the list may be shorter than the customer's own but does not depend on
    // it.
    std::vector<FoodMasterData> FavoritesOf(const CustomerMasterData& customer) const;

    // Read at Begin and again at each pick, so the customer in it must not change while the page
    // is open.
    const StoryDetailRepository& m_DetailRepository;
    StoryRepository& m_Repository;
    StoryTrigger& m_Trigger;
    const MasterData& m_Master;
    ILocalizeController& m_LocalizeController;
};
}
