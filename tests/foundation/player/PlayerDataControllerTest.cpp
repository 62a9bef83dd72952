/*
 * Credits and debits a player and checks the purse, the level and the running total of earned
 * coins, in that field order. The fixture's player starts at level 1 with 10'000 coins and nothing
 * earned, and level rows come from a simple square law so that progress can be worked out by hand.
 */
#include "foundation/player/PlayerDataController.h"

#include <gmock/gmock.h>

#include <climits>

namespace Kettlemoor
{
namespace
{
// Level n is complete at 100 × n² coins.
std::vector<ShopLevelData> Levels()
{
    std::vector<ShopLevelData> levels;
    for (int level = 1; level <= 99; ++level)
        levels.push_back({level, 100 * level * level});
    return levels;
}

struct PlayerDataControllerTest : testing::Test, Owner
{
    PlayerDataController player{Levels(), Parameter{}};
};

TEST_F(PlayerDataControllerTest, GainsOneLevelPerCreditAndAnnouncesItBeforeTheUpdate)
{
    std::vector<std::string> events;
    player.onLevelUp().Subscribe(*this,
                                 [&] { events.push_back("level " + std::to_string(player.playerData().m_Level)); });
    player.onUpdate().Changes().Subscribe(*this, [&] { events.push_back("update"); });

    // 525 earned coins pass both 100 and 400, yet one credit grants one level, so the empty
    // credits bring level 3 and then a bare update. Progress is then (525 - 400) / (900 - 400) =
    // 0.25.
    player.AddCoin(525);
    player.AddCoin(0);
    player.AddCoin(0);
    EXPECT_THAT(events, testing::ElementsAre("level 2", "update", "level 3", "update", "update"));
    EXPECT_EQ(player.onUpdate().Value(), (PlayerViewData{3, 10'525, 0.25f}));
}

TEST_F(PlayerDataControllerTest, CoinsStopAtBothEnds)
{
    player.SetPlayerData({5, 99, 5});
    player.AddCoin(INT_MAX);
    EXPECT_EQ(player.playerData(), (PlayerData{9'999'999, 99, 9'999'999}));
    // Spending empties the purse but leaves the earned total alone; the negative credit below
    // lowers the total too, and stops at 0.
    player.SubCoin(INT_MAX);
    EXPECT_EQ(player.playerData(), (PlayerData{0, 99, 9'999'999}));
    player.AddCoin(INT_MIN);
    EXPECT_EQ(player.playerData(), (PlayerData{0, 99, 0}));
}

TEST_F(PlayerDataControllerTest, TheDebugLevelIsTenCoinsShortOfTheNext)
{
    // Level 0 is raised to 1, which is complete at 100 coins, hence 90 earned. 150 is lowered to
    // 99.
    player.SetLevelDebug(0);
    EXPECT_EQ(player.playerData(), (PlayerData{10'000, 1, 90}));
    player.SetLevelDebug(150);
    EXPECT_EQ(player.playerData(), (PlayerData{10'000, 99, 90}));
}
}
}
