/*
 * Tests the limits of the pace, starting from one that just keeps them all and breaking one at a
 * time. Each case must yield exactly one miss, so a change may not upset a neighbouring limit.
 */
#include "drive/bot/Pace.h"

#include <gmock/gmock.h>

namespace Drive
{
namespace
{
constexpr double s_Minute = 60;
constexpr double s_Hour = 3600;

// Every aim is met with nothing to spare.
Pace BarelyKept()
{
    Pace pace{.firstStory = 10 * s_Minute, .ending = 8 * s_Hour, .completion = 25 * s_Hour};
    // News comes every 5 minutes up to 01:00 and every 20 after it, so index 11 is minute 55, 12
    // is minute 60 and 14 is minute 100.
    for (int minute = 0; minute <= 8 * 60; minute += minute < 60 ? 5 : 20)
        pace.news.push_back(minute * s_Minute);
    return pace;
}

TEST(PaceTest, EachAimIsMissedByALittleMore)
{
    EXPECT_THAT(BarelyKept().Misses(), testing::IsEmpty());

    const std::pair<void (*)(Pace&), const char*> cases[] = {
        {[](Pace& pace) { *pace.firstStory += 6; }, "no first story for 10.1 minutes"},
        {[](Pace& pace) { pace.news[2] += 6; }, "nothing new for 5.1 minutes from 00:05:00"},
        {[](Pace& pace) { pace.news[14] += 6; }, "nothing new for 20.1 minutes from 01:20:00"},
        // Ending in the second hour does not excuse a gap in the first.
        {[](Pace& pace) { pace.news[11] = pace.news[12] = 65 * s_Minute; }, "10.0 minutes from 00:50:00"},
        {[](Pace& pace) { *pace.ending -= 1; }, "the ending came at 07:59:59"},
        {[](Pace& pace) { pace.ending = 15 * s_Hour + 1; }, "the ending came at 15:00:01"},
        {[](Pace& pace) { *pace.completion += 1; }, "all was complete at 25:00:01"},
    };
    for (const auto& [spoil, miss] : cases)
    {
        Pace pace = BarelyKept();
        spoil(pace);
        EXPECT_THAT(pace.Misses(), testing::ElementsAre(testing::HasSubstr(miss)));
    }
}
}
}
