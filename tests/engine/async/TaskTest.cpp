/*
 * Checks who resumes, ends or hears of a failure when coroutine tasks wait on one another. Cook
 * owns the tasks it starts and writes their steps in a diary; Tasks steps the scheduler a frame at
 * a time and can destroy the cook between steps or during one. A task begins inside the call that
 * makes it and then runs from wait to wait.
 */
#include "engine/animation/Tween.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using namespace testing;

using Diary = std::vector<std::string>;

struct Cook : Owner
{
    explicit Cook(Diary& pages) : diary(pages) {}

    // The dish is taken by value because the text has to outlive the call and last until the task
    // resumes.
    Task<int> Boil(std::string dish, int frames)
    {
        diary.push_back("start " + dish);
        co_await Frames(frames);
        diary.push_back("serve " + dish);
        co_return frames;
    }

    Task<> Burn()
    {
        co_await NextFrame();
        throw std::runtime_error("smoke");
    }

    Task<> WaitFor(Cook* other)
    {
        try
        {
            co_await other->Boil("egg", 2);
        }
        catch (const Cancelled&)
        {
            diary.push_back("no egg");
        }
    }

    Task<> DoNext(std::function<void()> action)
    {
        co_await NextFrame();
        action();
    }

    // Writes in a diary of its own, since the action may be the end of this cook.
    Task<> DoThenGoOn(std::function<void()> action, bool isNested, Diary* pages)
    {
        co_await NextFrame();
        if (isNested)
            co_await DoNext(action);
        else
        {
            action();
            pages->push_back("still running");
            co_await NextFrame();
        }
        pages->push_back("resumed");
    }

    Diary& diary;
};

struct Tasks : Test
{
    void Step(int frames)
    {
        for (; frames > 0; --frames)
            scheduler.Step();
    }

    Scheduler scheduler;
    Diary diary;
    std::unique_ptr<Cook> cook = std::make_unique<Cook>(diary);
    const int errors = Log::ErrorCount();
};

TEST_F(Tasks, StartInsideTheCallAndResumeInTheOrderTheyWaited)
{
    Task<int> soup = cook->Boil("soup", 2);
    cook->Boil("rice", 2).Forget();
    cook->Boil("tea", 1).Forget();
    EXPECT_THAT(diary, ElementsAre("start soup", "start rice", "start tea"));
    diary.clear();
    Step(2);
    EXPECT_THAT(diary, ElementsAre("serve tea", "serve soup", "serve rice"));
    EXPECT_EQ(soup.await_resume(), 2);
}

TEST_F(Tasks, AnOwnerThatDiesTakesItsWaitingTaskAndCancelsTheAwaiter)
{
    Cook waiter(diary);
    waiter.WaitFor(cook.get()).Forget();
    // Destroying the owner of the awaited task throws Cancelled into the waiter, which catches it,
    // so nothing is logged.
    cook.reset();
    Step(3);
    EXPECT_THAT(diary, ElementsAre("start egg", "no egg"));
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(Tasks, AnAwaiterThatDiesLeavesAnothersTaskRunning)
{
    Cook other(diary);
    cook->WaitFor(&other).Forget();
    cook.reset();
    Step(3);
    EXPECT_THAT(diary, ElementsAre("start egg", "serve egg"));
}

TEST_F(Tasks, AnOwnerMayDieInsideItsTaskWhichRunsToItsNextWait)
{
    for (const bool isNested : {false, true})
    {
        cook = std::make_unique<Cook>(diary);
        cook->DoThenGoOn([this] { cook.reset(); }, isNested, &diary).Forget();
        Step(4);
    }
    // Without nesting, the task goes on to its next wait and stops there. Nested, the cook dies
    // inside the inner task and the outer one is not resumed, so two runs write one line.
    EXPECT_THAT(diary, ElementsAre("still running"));
}

TEST_F(Tasks, AFailureGoesToTheAwaiterOrElseToTheLog)
{
    Task<> both = WhenAll(cook->Burn(), cook->WaitFor(cook.get()));
    Step(1);
    // WhenAll holds Burn's failure back until the egg, due a step later, is served.
    EXPECT_FALSE(both.IsDone());
    Step(1);
    EXPECT_THROW(both.await_resume(), std::runtime_error);
    EXPECT_EQ(Log::ErrorCount(), errors);

    cook->Burn().Forget();
    Step(1);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(Tasks, ATweenRunsOnCappedFrameTimeForAsLongAsItsOwnerWants)
{
    std::vector<float> values;
    const auto note = [&](float value) { values.push_back(value); };
    EXPECT_THROW(Tween(1, Ease::Linear, [](float) {}).Forget(), std::logic_error);

    Tween(0.5f, Ease::Linear, note).Forget(*cook);
    // A 60 s frame counts as a third of a second, two thirds of the 0.5 s tween, and the second
    // one ends it at 1. The last 0 is the next tween's first value, written before it is stopped.
    scheduler.Step(60);
    scheduler.Step(60);
    Tween(1, Ease::Linear, note).Forget(*cook);
    cook->StopActivities();
    Step(1);
    EXPECT_THAT(values, ElementsAre(0, FloatEq(2.f / 3), 1, 0));
}
}
}
