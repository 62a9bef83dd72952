/*
 * Checks that a payment becomes as few coins of up to 40 as will do, but at most 30.
 */
#include "game/coins/CoinGenerator.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
TEST(CoinGenerator, SplitsAPaymentWithTheRemainderInTheLastCoin)
{
    // At 40 each, 10,000 would take 250 coins. So 29 coins of 334 make 9,686, and the last holds
    // 314.
    std::vector<int> many(30, 334);
    many.back() = 314;
    const std::map<int, std::vector<int>> payments{
        {0, {0}}, {40, {40}}, {41, {21, 20}}, {100, {34, 34, 32}}, {1200, std::vector(30, 40)}, {10'000, many}};
    for (const auto& [payment, shares] : payments)
        EXPECT_EQ(CoinGenerator::Split(payment, 40, 30), shares);
}
}
