/*
 * Plays the loaded story and settles what follows from it. Begin prepares the view and shows the
 * first line, then taps and skips move m_TalkIndex until it reaches the line count, the state
 * IsAtEnd tests. Close hands out rewards by the playing records in the repository, so a replay,
 * which sets none, earns nothing. Load uses the same records to reopen an unfinished story after a
 * restart.
 */
#include "story/player/StoryPlayer.h"

#include "foundation/contracts/Game.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Ramen.h"
#include "foundation/contracts/Services.h"
#include "foundation/data/ScreenIndex.h"
#include "foundation/data/SoundNameKeys.h"
#include "story/player/StoryRepository.h"
#include "story/player/TalkTable.h"
#include "story/trigger/StoryTrigger.h"

namespace Kettlemoor
{
StoryPlayer::StoryPlayer(DialogContext& context, StoryRepository& repository, StoryTrigger& trigger,
                         IRecipeManager& recipes, IGameInformationController& information,
                         ITimeZoneController& timeZone, IInterstitialChecker& interstitial,
                         IRequestRamenManager& requests, ILocalizeController& localizeController)
    : Dialog(context, ModalIndex::Story, "StoryView"), m_Repository(repository), m_Trigger(trigger), m_Recipes(recipes),
      m_Information(information), m_TimeZone(timeZone), m_Interstitial(interstitial), m_Requests(requests),
      m_LocalizeController(localizeController)
{
}

Task<> StoryPlayer::Begin()
{
    const StoryData* const story = m_Repository.Get();
    const StoryTriggerData* const row = story ? m_Trigger.GetStoryTriggerData(story->m_Id) : nullptr;
    // Both are needed below: the story for its lines, the row for its title and background.
    if (!row)
        throw std::logic_error("no story with a trigger row is loaded");
    const int customerId = m_Repository.GetCustomerId();
    m_Lines = story->m_TalkDataList;
    m_TalkIndex = 0;

    co_await m_Presenter.CreateView();
    m_Presenter.view()->Reset();
    // Loaded before the first ShowLine, which looks its text up in this table.
    co_await m_LocalizeController.PreloadTable(TalkTableOf(customerId));
    co_await m_LocalizeController.PreloadTable("CharName");
    // TimeZone::Empty makes the view use the row's background id instead of the weekday's.
    const TimeZone weekday = row->m_EnableTimeZone ? m_TimeZone.GetTimeZone() : TimeZone::Empty;
    m_Presenter.view()->Set(*story, customerId, row->m_StoryTitle, row->m_BgId, weekday);
    ShowLine();
    co_await m_Presenter.Open();
}

Task<> StoryPlayer::Close()
{
    co_await m_Presenter.Close();
    m_Repository.CallStoryEndCallback();

    // A customer's story comes first. If its reward makes a main episode due, Close ends here and
    // leaves the main record alone.
    if (m_Repository.storyPlayingData().m_TalkId != 0)
        if (const StoryTriggerData* const due = RewardCustomerStory(m_Repository.storyPlayingData()))
            co_return m_Information.PlayNewStory(*due);

    if (const int talkId = m_Repository.mainStorySaveData().m_TalkId; talkId != 0)
    {
        m_Trigger.SetLastViewMainStoryId(talkId);
        // The record stands until the ending has closed, so that quitting leads back to it.
        if (talkId == StoryEntity::lastMainStoryId)
            co_return m_Changer.Push(ModalIndex::Ending);
        if (const StoryTriggerData* const due = RewardMainStory(talkId))
            m_Information.PlayNewStory(*due);
    }
    m_Repository.SetMainStorySaveData({});
}

void StoryPlayer::Load()
{
    if (const StoryPlayingData playing = m_Repository.storyPlayingData(); playing.m_TalkId != 0)
    {
        m_Repository.SetLoadId(playing.m_TalkId, playing.m_CustomerId);
        // The row decides, not the record: a delivery's record names a request that was received before its talk.
        const int requestId = m_Trigger.GetRequestRamenId(playing.m_TalkId);
        // -1 means the talk has no request and the story opens directly; otherwise the request is
        // handed over and its receipt opens instead.
        if (requestId == -1)
            return m_Changer.Push(ModalIndex::Story);
        m_Requests.SetStoryRequestRamenData(playing.m_TalkId, requestId);
        m_Changer.Push(ModalIndex::RequestRamenReceipt);
    }
    else if (const int talkId = m_Repository.mainStorySaveData().m_TalkId; talkId != 0)
    {
        m_Repository.SetLoadId(talkId, StoryEntity::mainStoryId);
        m_Changer.Push(ModalIndex::Story);
    }
}

void StoryPlayer::Connect(StoryView& view)
{
    view.onNext().Subscribe(*this, [this] { Advance(); });
    view.onLog().Subscribe(*this, [this] { OpenLog(); });
    view.onSkip().Subscribe(*this, [this] {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        Skip();
    });
}

void StoryPlayer::OnBack()
{
    // Before the end, back only skips to it, so leaving takes a second press.
    if (IsAtEnd())
        return Dismiss();
    m_AudioPlayer.Sound(SoundNameKeys::seCancel);
    Skip();
}

void StoryPlayer::ShowLine()
{
    if (IsAtEnd())
        m_Presenter.view()->ViewLast();
    else
        m_Presenter.view()->View(m_Lines[m_TalkIndex]);
}

void StoryPlayer::Advance()
{
    // View publishes onNext for a line that needs no tap, which comes back here before ShowLine
    // returns, so one call can pass several lines.
    ++m_TalkIndex;
    ShowLine();
}

// Every line is shown in turn, so that the stage ends up as it would have.
void StoryPlayer::Skip()
{
    while (!IsAtEnd())
        Advance();
}

void StoryPlayer::OpenLog()
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    // The line on screen counts too: at index 0 the log holds one line. Past the last line the
    // repository clamps the count.
    m_Repository.SetLog(m_TalkIndex + 1);
    m_Changer.Push(ModalIndex::StoryLog);
}

// The record is taken by value, so its fields stay intact when the repository's own is overwritten
// below.
const StoryTriggerData* StoryPlayer::RewardCustomerStory(StoryPlayingData playing)
{
    m_Trigger.SetLastViewStoryId(playing.m_CustomerId, playing.m_TalkId);
    m_Recipes.AddRecipe(m_Trigger.GetRewardRecipeId(playing.m_TalkId));
    const StoryTriggerData* const due = m_Trigger.AddMainSatisfaction(playing.m_AddMainCount);
    m_Repository.SetStoryPlayingData(noStoryPlaying);
    m_Interstitial.CheckStory();
    return due;
}

const StoryTriggerData* StoryPlayer::RewardMainStory(int talkId)
{
    m_Recipes.AddRecipe(m_Trigger.GetRewardRecipeId(talkId));
    // Adds nothing to the satisfaction; the call is made for the episode it may report as due.
    const StoryTriggerData* const due = m_Trigger.AddMainSatisfaction(0);
    m_Interstitial.CheckStory();
    return due;
}
}
