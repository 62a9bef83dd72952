/*
 * Pins down behaviour of the hand-written mocks that tests using them can lean on: when an event
 * fires, which duplicate counts, and what throws.
 */
#include "mocks/customers/MockSeatObjectManager.h"
#include "mocks/kitchen/MockFoodStockerPresenter.h"
#include "mocks/kitchen/MockRecipeDetail.h"

#include <gtest/gtest.h>

namespace Kettlemoor
{
namespace
{
TEST(Substitutes, TheRecipePageSaysThatItHasClosedOnlyAFrameLater)
{
    Engine::Scheduler scheduler;
    Owner listener;
    MockRecipeDetail page;
    bool hasClosed = false;
    page.onClose().Subscribe(listener, [&] { hasClosed = true; });
    page.Close().Forget();
    EXPECT_FALSE(hasClosed);
    // Close finishes on the scheduler's next step, so a listener is not called from within Close.
    scheduler.Step();
    EXPECT_TRUE(hasClosed);
}

TEST(Substitutes, TheTrayCountsTheFirstSlotOfAFoodThatItWasShown)
{
    MockFoodStockerPresenter tray;
    EXPECT_EQ(tray.GetStockCount(4), 0);
    // The second slot of food 4 is neither added nor preferred: the answer is 2, not 11 or 9.
    tray.ShowStockList({{.m_FoodId = 4, .m_Count = 2}, {.m_FoodId = 4, .m_Count = 9}});
    EXPECT_EQ(tray.GetStockCount(4), 2);
}

TEST(Substitutes, TheSeatsRefuseToSayWhereTheyAre)
{
    EXPECT_THROW(MockSeatObjectManager().GetSitPoint({}), std::logic_error);
}
}
}
