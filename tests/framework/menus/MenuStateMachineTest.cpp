/*
 * Moves between mock menus and checks what is open, what is updated and what the history holds.
 * Requests go either to the machine, whose task reports the outcome, or to the changer, which the
 * machine serves from its tick. A switch spreads over several frames under a mask, so the helpers
 * step the scheduler and the machine together.
 */
#include "framework/menus/MenuStateMachine.h"

#include "mocks/framework/MenuMock.h"
#include "mocks/framework/MockMasks.h"
#include "support/RecordingLogger.h"

#include <gmock/gmock.h>

namespace Pendral
{
namespace
{
using namespace testing;

struct BrokenMenu : Mock::MenuMock
{
    using MenuMock::MenuMock;
    // Has no co_await or co_return, so it is a plain function and throws at the call, before there
    // is a task.
    Task<> Begin() override { throw std::runtime_error("no such screen"); }
};

struct Menus : Test
{
    void Step(int frames)
    {
        for (; frames > 0; --frames)
        {
            scheduler.Step();
            machine.Tick();
        }
    }

    // Ten frames are enough for a switch here. await_resume() rethrows what went wrong inside the
    // task, which is how the tests below see failures.
    void Finish(Task<> task)
    {
        Step(10);
        ASSERT_TRUE(task.IsDone());
        task.await_resume();
    }

    Engine::Scheduler scheduler;
    RecordingLogger logger;
    Mock::MenuMock one{1}, two{2}, three{3};
    BrokenMenu broken{4};
    Mock::MenuPrePostProcessMock hook;
    MockMenuMaskView maskView;
    MenuMaskController mask{maskView};
    MenuStateRepository repository;
    MenuStateChanger changer;
    MenuStateMachine machine{
        logger, {&one, &two, &three, &broken}, {{&hook, &mask}, {&hook, &mask}}, repository, changer};
};

TEST_F(Menus, TheOldOneIsGoneBeforeTheNewBeginsAndNeitherIsUpdatedBetween)
{
    Finish(machine.ChangeIndex(1));
    const float updated = one.updateTime;
    EXPECT_GT(updated, 0);

    changer.ChangeIndex(2);
    // One frame before the end the old menu is closed and the new one not yet open. The sum of
    // update times is unchanged, so neither was updated, and the index still names the old menu
    // until the tenth frame.
    Step(9);
    EXPECT_FALSE(one.isOpen || two.isOpen);
    EXPECT_EQ(one.updateTime + two.updateTime, updated);
    EXPECT_TRUE(mask.viewMask());
    EXPECT_EQ(changer.activeIndex(), 1);

    Step(1);
    EXPECT_TRUE(two.isOpen);
    EXPECT_FALSE(mask.viewMask());
    EXPECT_EQ(changer.activeIndex(), 2);
}

TEST_F(Menus, RequestsDuringASwitchOrForTheOpenMenuAreDropped)
{
    changer.ChangeIndex(1);
    // No frame has passed, yet the switch to 1 already counts as under way and this request is
    // dropped, not queued. The pre-process count of 1 shows that a single switch ran.
    changer.NextIndex(2);
    Step(20);
    changer.ChangeIndex(1);
    EXPECT_EQ(changer.activeIndex(), 1);
    EXPECT_EQ(hook.preCount, 1);
    EXPECT_THAT(logger.lines, IsSupersetOf({"1に遷移中です", "Menu Index 1は既に開いています"}));
}

TEST_F(Menus, GoingOnToAMenuInTheHistoryIsGoingBackToIt)
{
    Finish(machine.ChangeIndex(1));
    Finish(machine.NextIndex(2));
    // The history is now 1, 2, 3. Going back leaves 1, 2.
    Finish(machine.NextIndex(3));
    EXPECT_EQ(repository.prevIndex, 2);
    Finish(machine.PrevIndex());
    EXPECT_EQ(changer.activeIndex(), 2);
    EXPECT_EQ(machine.GetPrevIndex(), 1);

    Finish(machine.NextIndex(3));
    // Menu 1 is already in the history 1, 2, 3, so it is cut back to 1 and nothing is left to
    // return to.
    Finish(machine.NextIndex(1));
    EXPECT_EQ(repository.prevIndex, -1);
    EXPECT_THROW(Finish(machine.PrevIndex()), std::logic_error);

    Finish(machine.NextIndex(2));
    // ChangeIndex, unlike NextIndex, discards the history and makes 3 the new base.
    Finish(machine.ChangeIndex(3));
    EXPECT_EQ(machine.GetPrevIndex(), -1);
    EXPECT_EQ(repository.baseIndex, 3);
}

TEST_F(Menus, FailuresReachTheCallerAndLeaveTheMachineUsable)
{
    // Two menus with the same index are refused at construction; an unknown index is refused when
    // asked for.
    EXPECT_THROW(MenuStateMachine(logger, {&one, &one}, {}, repository, changer), std::invalid_argument);
    EXPECT_THROW(Finish(machine.ChangeIndex(9)), std::invalid_argument);
    // The menu fails while the mask is up. The mask must come down again and the next switch must
    // work, or the player would be locked out.
    EXPECT_THROW(Finish(machine.ChangeIndex(4)), std::runtime_error);
    EXPECT_FALSE(mask.viewMask());
    Finish(machine.ChangeIndex(1));
    EXPECT_TRUE(one.isOpen);
}
}
}
