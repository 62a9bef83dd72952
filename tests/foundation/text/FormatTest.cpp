/*
 * Fills numbered placeholders: zero padding leaves the sign uncounted and longer numbers uncut,
 * and unmatched placeholders stay in the text.
 */
#include "foundation/text/Format.h"

#include <gtest/gtest.h>

namespace Kettlemoor
{
namespace
{
TEST(Format, FillsPlaceholdersInAnyOrder)
{
    EXPECT_EQ(Format("{1}が{0}杯, {0}", 3, std::string("醤油")), "醤油が3杯, 3");
    EXPECT_EQ(Format("{0:00}:{1:000}:{2:00}", 7, -4, 123), "07:-004:123");
}

TEST(Format, LeavesSlipsAndValuesAsTheyAre)
{
    // A doubled brace is no escape: the inner {0} is still filled.
    EXPECT_EQ(Format("{} {2} {-1} {name} {{0} {0", 1), "{} {2} {-1} {name} {1 {0");
    // Inserted values are not searched for placeholders again.
    EXPECT_EQ(Format("{0}{1}", "{1}", "%s"), "{1}%s");
}
}
}
