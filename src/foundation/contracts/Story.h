#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/CustomerData.h"
#include "foundation/data/StoryData.h"

// What the stories, the ending and the tutorial offer the rest of the game.
namespace Kettlemoor
{
// Whether the tutorial is running. A game begins with it, until a save says otherwise.
struct TutorialChecker
{
    bool isTutorial = true;
};

// The view of those who only ask.
using ITutorialChecker = const TutorialChecker;

// How far everyone's story has come, and when the next episode opens. A row that there is none of is null.
class IStoryTrigger
{
public:
    static constexpr int emptyMainStoryTalkId = 0;

    virtual ~IStoryTrigger() = default;

    virtual const StoryTriggerSaveData& storyTriggerSaveData() const = 0;
    virtual bool enableEnding() const = 0;
    virtual ReadOnlyReactiveProperty<bool>& onSetNewFlag() = 0;

    // Gives the customer's next row if this visit has made it due.
    virtual const StoryTriggerData* AddSatisfaction(int customerId, int satisfaction,
                                                    const std::vector<FoodSaveData>& eatFoodList) = 0;
    // Gives the next main episode's row if this call has made its icon appear.
    virtual const StoryTriggerData* AddMainSatisfaction(int satisfaction) = 0;
    virtual StoryNeedFoodData GetNeedFood(int customerId) = 0;
    // Notes that they have come, and says whether it is a first visit.
    virtual bool CheckNewCustomer(int customerId) = 0;
    virtual bool CheckNew() = 0;
    // Whether they have episodes left.
    virtual bool CheckEnableEntry(int customerId) = 0;

    virtual const StoryTriggerData* GetStoryTriggerData(int talkId) const = 0;
    virtual int GetRewardRecipeId(int talkId) const = 0;
    virtual int GetRequestRamenId(int talkId) const = 0;
    virtual void SetLastViewStoryId(int customerId, int lastViewTalkId) = 0;
    virtual void SetLastViewMainStoryId(int lastViewTalkId) = 0;
    virtual void Load(StoryTriggerSaveData saveData) = 0;
};

// The story that is being played, or is about to be.
class IStoryRepository
{
public:
    virtual ~IStoryRepository() = default;

    virtual Observable<>& onStoryEnd() = 0;
    virtual const StoryPlayingData& storyPlayingData() const = 0;
    virtual void SetStoryPlayingData(const StoryPlayingData& storyPlayingData) = 0;
    virtual const MainStorySaveData& mainStorySaveData() const = 0;
    virtual void SetMainStorySaveData(const MainStorySaveData& mainStorySaveData) = 0;

    virtual void SetCustomerTalkData(const CustomerTalkData& talkData) = 0;
    virtual void SetPlayingTalkData(int customerId, int talkId, int addSatisfaction, int requestRamenId) = 0;
};

class IStoryPlayer
{
public:
    virtual ~IStoryPlayer() = default;

    // Reopens the story that was interrupted, if any.
    virtual void Load() = 0;
};

class IEnding
{
public:
    virtual ~IEnding() = default;

    // True as it begins to open, false once it has closed.
    virtual ReadOnlyReactiveProperty<bool>& onEnable() = 0;
};
}
