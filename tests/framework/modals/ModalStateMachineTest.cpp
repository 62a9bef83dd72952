/*
 * Drives the dialog state machine with mock dialogs and a scheduler that is stepped by hand.
 * Requests go into the changer, and the machine carries them out over several frames by calling
 * Begin and Close on the dialogs. These write to one shared diary, while the hook counts the calls
 * before and after. The tests hold the diary against the active index, the reserved index and the
 * size of the stack, which do not change at the same moment.
 */
#include "framework/modals/ModalStateMachine.h"

#include "mocks/framework/ModalMockBase.h"
#include "support/RecordingLogger.h"

#include <gmock/gmock.h>

namespace Pendral
{
namespace
{
using namespace testing;

// Notes what it is asked to do, and can be given more to do then.
struct Witness : Mock::ModalMockBase
{
    Witness(int index, std::vector<std::string>& diary) : ModalMockBase(index), events(diary) {}

    Task<> Begin() override
    {
        events.push_back(fmt::format("begin {}", selfIndex().value));
        return ModalMockBase::Begin();
    }

    void Tick(float deltaTime) override
    {
        ModalMockBase::Tick(deltaTime);
        // The task is swapped for an empty one before it runs, so it runs on one tick only.
        std::exchange(onNextTick, [] {})();
    }

    Task<> Close() override
    {
        events.push_back(fmt::format("close {}", selfIndex().value));
        // This runs inside the close, so a push made here arrives while the pop is under way, and
        // an exception makes the close itself fail.
        onClose();
        co_await ModalMockBase::Close();
    }

    std::vector<std::string>& events;
    std::function<void()> onNextTick = [] {};
    std::function<void()> onClose = [] {};
};

struct Modals : Test
{
    // Twelve frames are enough for a close and the opening that waits for it.
    void Step(int frames = 12)
    {
        for (; frames > 0; --frames)
        {
            scheduler.Step();
            machine.Tick();
        }
    }

    void Stack(std::initializer_list<int> indices)
    {
        for (const int index : indices)
        {
            changer.Push(index);
            Step();
        }
        events.clear();
    }

    Engine::Scheduler scheduler;
    RecordingLogger logger;
    std::vector<std::string> events;
    // The dialogs refer to the list above, and the machine below is given their addresses, so the
    // order of these members matters.
    Witness one{1, events}, two{2, events}, three{3, events};
    Mock::ModalPrePostProcessMock hook;
    ModalStateChanger changer;
    ModalStateMachine machine{logger, {&one, &two, &three}, {{&hook}, {&hook}}, changer};
};

TEST_F(Modals, APushReservesAtOnceAndIsActiveOnlyAtItsEnd)
{
    changer.Push(1);
    // This push and the change after it are dropped, not queued: once 1 is open, nothing is
    // reserved and the diary holds a single entry.
    changer.Push(2);
    changer.Change(3);
    EXPECT_EQ(changer.reserveIndex(), 1);
    Step(2);
    EXPECT_GT(one.updateTime, 0);
    EXPECT_FALSE(changer.HasActive());
    EXPECT_EQ(hook.postCount, 0);

    Step();
    EXPECT_EQ(changer.activeIndex(), 1);
    EXPECT_FALSE(changer.HasReserve());
    EXPECT_THAT(events, ElementsAre("begin 1"));
    EXPECT_EQ(Engine::Log::CrashKey("ACTIVE_MODAL"), "1");
}

TEST_F(Modals, APopUnstacksAtOnceButStaysActiveUntilItHasClosed)
{
    Stack({1, 2});
    const float ticked = two.updateTime;
    changer.Pop();
    // The count falls within the call to Pop, but the active index follows only on the third
    // frame. The popped dialog gets no more ticks in between.
    EXPECT_EQ(machine.GetActiveModalCount(), 1);
    Step(2);
    EXPECT_EQ(changer.activeIndex(), 2);
    Step(1);
    EXPECT_EQ(changer.activeIndex(), 1);
    EXPECT_EQ(two.updateTime, ticked);
}

TEST_F(Modals, APushWaitsForThePopBeforeItAndForTheCloseThatAsksForIt)
{
    Stack({1});
    changer.Pop();
    changer.Push(2);
    // The close starts inside Pop, before any frame has passed, while the push has to wait.
    EXPECT_THAT(events, ElementsAre("close 1"));
    Step();
    EXPECT_EQ(changer.activeIndex(), 2);

    two.onClose = [this] { changer.Push(3); };
    changer.Pop();
    Step();
    EXPECT_THAT(events, ElementsAre("close 1", "begin 2", "close 2", "begin 3"));
    EXPECT_EQ(changer.activeIndex(), 3);
    EXPECT_EQ(machine.GetActiveModalCount(), 1);
}

TEST_F(Modals, APopDuringAPushClosesThatDialogOnceItIsOpen)
{
    changer.Push(1);
    changer.Pop();
    EXPECT_THAT(events, ElementsAre("begin 1"));
    Step();
    EXPECT_THAT(events, ElementsAre("begin 1", "close 1"));
    EXPECT_FALSE(one.isOpen || changer.HasActive());
}

TEST_F(Modals, AChangeClosesAllTogetherFromTheTopAndThenOpens)
{
    Stack({1, 2, 3});
    // Dialog 2 is in the stack itself, so it is closed with the others and begun afresh. A close
    // takes three frames, as the pop test shows, so three of them begun within two frames must
    // overlap.
    changer.Change(2);
    Step(2);
    EXPECT_THAT(events, ElementsAre("close 3", "close 2", "close 1"));
    Step();
    EXPECT_EQ(events.back(), "begin 2");
    EXPECT_EQ(machine.GetActiveModalCount(), 1);

    changer.Change(ModalDefine::emptyIndex);
    EXPECT_FALSE(changer.HasReserve());
    Step();
    EXPECT_EQ(machine.GetActiveModalCount(), 0);
    EXPECT_FALSE(changer.HasActive());
}

TEST_F(Modals, ATickMayPopAndPush)
{
    Stack({1, 2});
    const float ticked = one.updateTime;
    // All three requests come from inside the machine's own tick, so the stack is emptied while it
    // is in use, and the push has to wait for both pops.
    two.onNextTick = [this] {
        changer.Pop();
        changer.Pop();
        changer.Push(3);
    };
    Step();
    EXPECT_EQ(one.updateTime, ticked);
    EXPECT_EQ(changer.activeIndex(), 3);
    EXPECT_EQ(hook.preCount, hook.postCount);
}

TEST_F(Modals, RefusalsAndFailuresLeaveNothingPending)
{
    const int errors = Engine::Log::ErrorCount();
    changer.Pop();
    // No dialog has the index 9, and the second 1 is already open, so only one of these pushes
    // gets as far as the hook.
    Stack({9, 1, 1});
    EXPECT_THAT(logger.lines, ElementsAre("実行中のModalが存在しません", "Modal 1は既に開いています"));
    EXPECT_EQ(hook.preCount, 1);

    one.onClose = [] { throw std::runtime_error("stuck"); };
    changer.Pop();
    Stack({2});
    EXPECT_EQ(changer.activeIndex(), 2);
    EXPECT_EQ(hook.preCount, hook.postCount);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 2);
}
}
}
