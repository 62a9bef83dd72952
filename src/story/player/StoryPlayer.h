#pragma once

#include "foundation/contracts/Story.h"
#include "framework/modals/Dialog.h"
#include "story/player/StoryView.h"

namespace Kettlemoor
{
class IGameInformationController;
class IInterstitialChecker;
class IRecipeManager;
class IRequestRamenManager;
class ITimeZoneController;
class StoryRepository;
class StoryTrigger;

using StoryPresenter = Presenter<StoryView>;

// Plays the repository's story a line at a time. Nothing is granted until it has closed, so a story that is cut
// short begins again after loading and is rewarded once.
class StoryPlayer : public Dialog<StoryPresenter>, public IStoryPlayer
{
public:
    StoryPlayer(DialogContext& context, StoryRepository& repository, StoryTrigger& trigger, IRecipeManager& recipes,
                IGameInformationController& information, ITimeZoneController& timeZone,
                IInterstitialChecker& interstitial, IRequestRamenManager& requests,
                ILocalizeController& localizeController);

    Task<> Begin() override;
    Task<> Close() override;
    void Load() override;

private:
    void Connect(StoryView& view) override;
    void OnBack() override;

    bool IsAtEnd() const { return m_TalkIndex >= std::ssize(m_Lines); }
    void ShowLine();
    void Advance();
    void Skip();
    void OpenLog();

    // Each gives the main episode that has become due by it, if any.
    const StoryTriggerData* RewardCustomerStory(StoryPlayingData playing);
    const StoryTriggerData* RewardMainStory(int talkId);

    StoryRepository& m_Repository;
    StoryTrigger& m_Trigger;
    IRecipeManager& m_Recipes;
    IGameInformationController& m_Information;
    ITimeZoneController& m_TimeZone;
    IInterstitialChecker& m_Interstitial;
    IRequestRamenManager& m_Requests;
    ILocalizeController& m_LocalizeController;

    std::vector<TalkData> m_Lines;
    int m_TalkIndex = 0;
};
}
