/*
 * Checks the rules of saved and shipped data: how batches turn into levels, how portions stack,
 * how times are written, how weights decide a draw and how errors in files are worded.
 */
#include "engine/core/ContentError.h"
#include "foundation/data/RandomEntry.h"
#include "foundation/save/Samples.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
TEST(FoodSaveData, TheLevelFollowsTheBatchesCooked)
{
    // The columns are batches, level and batches still to go. At 2 batches level 2 begins with 3
    // to go, so level 3 comes at 5. At 109 the top level is reached and the count stays 0.
    const int cases[][3] = {{0, 1, 2}, {1, 1, 1}, {2, 2, 3}, {108, 19, 1}, {109, 20, 0}, {1000, 20, 0}};
    for (const auto& [batches, level, toGo] : cases)
    {
        const FoodSaveData food = FoodSaveData::From(1, batches);
        EXPECT_EQ(food.m_Level, level) << batches;
        EXPECT_EQ(food.m_NextCount, toGo) << batches;
        EXPECT_EQ(food.isLevelMax(), level == 20) << batches;
    }
}

TEST(FoodStock, HoldsNinetyNineAndEmptiesWithTheLastPortion)
{
    FoodStock slot{.m_StockId = 2, .m_Enable = true};
    slot.SetFoodData({.m_Id = 5});
    EXPECT_TRUE(slot.Add(99));
    EXPECT_FALSE(slot.Add(1));
    slot.Remove(98);
    EXPECT_EQ(slot.m_FoodId, 5);
    // Asking for more than the one portion left empties the slot, which keeps its id and stays
    // enabled.
    slot.Remove(1000);
    EXPECT_EQ(slot, (FoodStock{.m_StockId = 2, .m_Enable = true}));
}

TEST(DatetimeFormat, CountsHoursPastADayAndReadsNonsenseAsYearOne)
{
    // 3909.9 is 3600 + 5 * 60 + 9.9, and the fraction is cut off, not rounded.
    EXPECT_EQ(DatetimeFormat::Countdown(Engine::TimeSpan::FromSeconds(3909.9)), "1:05:09");
    EXPECT_EQ(DatetimeFormat::Countdown(Engine::TimeSpan::FromSeconds(26 * 3600 + 3)), "26:00:03");
    EXPECT_EQ(DatetimeFormat::Format(DatetimeFormat::Parse("")), "00010101000000");
}

TEST(RandomEntry, DrawsByWeight)
{
    Engine::Random random(1);
    RandomEntry table(random);
    EXPECT_EQ(table.Get(), -1);
    table.Add(4, 0);
    EXPECT_EQ(table.Get(), -1);

    table.Add(5, 9);
    table.Add(7, 3);
    table.Add(5, 1);
    // Removes the entry with weight 9 and leaves the later one with weight 1. Against 3 for 7 that
    // makes a quarter of 4000 draws, or 1000. The 4 has no weight and does not come up.
    table.Delete(5);
    std::map<int, int> draws;
    for (int i = 0; i < 4000; ++i)
        ++draws[table.Get()];
    EXPECT_NEAR(draws[5], 1000, 100);
    EXPECT_EQ(draws[5] + draws[7], 4000);
}

TEST(MasterData, AMisspeltKeyIsNamedWithItsFileAndRecord)
{
    const TemporaryFolder assets;
    // The bad key sits in the second record, which the message calls 1 because records count from
    // 0.
    assets.Write("master/ShopLevelAsset.json", R"({"m_DataList": [{}, {"m_Coins": 5}]})");
    EXPECT_THAT([&] { MasterData::Load(assets.Path()); },
                testing::ThrowsMessage<Engine::ContentError>(
                    testing::EndsWith("ShopLevelAsset.json: m_DataList[1].m_Coins is not a field")));
}

TEST(Settings, TheShippedOnesLoadAndABrokenFileDoesNotGiveAwayTheKey)
{
    EXPECT_NO_THROW(Settings::Load(BROTHWYNNE_SOURCE_DIR "/config"));

    const TemporaryFolder folder;
    // The first text breaks off inside the value and the second is well formed but still refused.
    // The value must be absent from both messages.
    for (const char* json : {R"({"saveKey": "secret)", R"({"saveKey": "secret"})"})
    {
        folder.Write("settings.json", json);
        EXPECT_THAT([&] { Settings::Load(folder.Path()); },
                    testing::ThrowsMessage<Engine::ContentError>(testing::Not(testing::HasSubstr("secret"))));
    }
}
}
}
