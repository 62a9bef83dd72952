/*
 * Tests the purse that pays for a sheet's hint slots, and the record of which slots are open.
 */
#include "ramen/hint/RamenHintController.h"

#include <gmock/gmock.h>

#include <climits>

namespace Kettlemoor
{
namespace
{
using testing::ElementsAre;

TEST(RamenHintControllerTest, SellsEachSlotOnceToThoseWhoCanPay)
{
    RamenHintController hints{Parameter{.m_DefaultRamenHintPoint = 30}};
    const RamenHintData sheet{.m_Id = 7, .m_CreateRamenId = 2, .m_NeedPoint = {10, 20, 20, 0, -1, -1}};
    Owner owner;
    std::vector<int> opened;
    hints.onOpen().Subscribe(owner, [&](int index) { opened.push_back(index); });

    std::vector<bool> answers;
    // From 30 points, slot 2 leaves 10, too few for slot 1. Slot 0 then empties the purse, and
    // slot 3 costs nothing, so it still opens, but only once. Slot 4 has a price of -1 and counts
    // as open already.
    for (const int index : {2, 1, 4, 0, 3, 3})
        answers.push_back(hints.Use(sheet, index));
    EXPECT_THAT(answers, ElementsAre(true, false, false, true, true, false));
    EXPECT_THAT(opened, ElementsAre(2, 0, 3));
    EXPECT_THROW(hints.Use(sheet, 6), std::out_of_range);

    EXPECT_EQ(hints.GetOpenHintSaveData({.m_Id = 3, .m_NeedPoint = {5, -1}}), (RamenHintOpenData{3, {1}}));
    // Sheets are saved by id, each with its -1 slots first and then the others as they were
    // bought.
    EXPECT_EQ(hints.ramenHintSaveData(), (RamenHintSaveData{0, {{3, {1}}, {7, {4, 5, 2, 0, 3}}}}));
}

TEST(RamenHintControllerTest, ThePurseStopsAtBothEnds)
{
    RamenHintController hints{Parameter{}};
    hints.AddPoint(INT_MAX);
    EXPECT_EQ(hints.points(), 9999);
    hints.AddPoint(-10'000);
    EXPECT_EQ(hints.points(), 0);
    hints.SetPointDebug(12'000);
    EXPECT_EQ(hints.points(), 9999);
}
}
}
