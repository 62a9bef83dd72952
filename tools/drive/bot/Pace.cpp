/*
 * Turns the times at which one game brought something new into a list of missed aims. Misses takes
 * the waits between neighbouring entries of news, the first hour apart from the rest, and words
 * the ones over their limit with the help of ClockOf. The waits are plain differences, so news has
 * to ascend, and it must not be empty once firstStory is set.
 */
#include "drive/bot/Pace.h"

#include <fmt/format.h>

#include <algorithm>

namespace Drive
{
namespace
{
constexpr double s_Minute = 60;
constexpr double s_Hour = 3600;

constexpr double s_LongestToFirstStory = 10 * s_Minute;
constexpr double s_LongestGapInFirstHour = 5 * s_Minute;
constexpr double s_LongestGapAfterIt = 20 * s_Minute;
constexpr double s_EarliestEnding = 8 * s_Hour;
constexpr double s_LatestEnding = 15 * s_Hour;
constexpr double s_LatestCompletion = 25 * s_Hour;

std::vector<Pace::Gap> LongestFirst(std::vector<Pace::Gap> gaps)
{
    // Stable, so gaps of equal length stay in order of time.
    std::ranges::stable_sort(gaps, std::greater(), &Pace::Gap::length);
    return gaps;
}
}

std::vector<Pace::Gap> Pace::GapsInFirstHour() const
{
    std::vector<Gap> gaps;
    // News at 3000, 3500 and 4000 gives gaps of 500 and 100 here, the second cut off at 3600;
    // GapsAfterIt gives that one its full 500. The time after the last entry is in neither list.
    for (std::size_t index = 1; index < news.size() && news[index - 1] < s_Hour; ++index)
        gaps.push_back({news[index - 1], std::min(news[index], s_Hour) - news[index - 1]});
    return LongestFirst(std::move(gaps));
}

std::vector<Pace::Gap> Pace::GapsAfterIt() const
{
    std::vector<Gap> gaps;
    for (std::size_t index = 1; index < news.size(); ++index)
        if (news[index] > s_Hour)
            gaps.push_back({news[index - 1], news[index] - news[index - 1]});
    return LongestFirst(std::move(gaps));
}

std::vector<std::string> Pace::Misses() const
{
    std::vector<std::string> misses;
    const auto allow = [&](const std::vector<Gap>& gaps, double longest, std::string_view lack) {
        for (const Gap& gap : gaps)
            if (gap.length > longest)
                misses.push_back(fmt::format("{} for {:.1f} minutes from {}, where {} are allowed", lack,
                                             gap.length / s_Minute, ClockOf(gap.start), longest / s_Minute));
    };
    if (firstStory)
        allow({{news.front(), *firstStory - news.front()}}, s_LongestToFirstStory, "no first story");
    allow(GapsInFirstHour(), s_LongestGapInFirstHour, "nothing new");
    allow(GapsAfterIt(), s_LongestGapAfterIt, "nothing new");

    if (ending && (*ending < s_EarliestEnding || *ending > s_LatestEnding))
        misses.push_back(fmt::format("the ending came at {}, not after {} to {} hours", ClockOf(*ending),
                                     s_EarliestEnding / s_Hour, s_LatestEnding / s_Hour));
    // An empty optional compares as less than any number, so a game that was not completed is no
    // miss here.
    if (completion > s_LatestCompletion)
        misses.push_back(fmt::format("all was complete at {}, not within {} hours", ClockOf(*completion),
                                     s_LatestCompletion / s_Hour));
    return misses;
}

std::string ClockOf(double seconds)
{
    // Fractions are dropped: 3725.9 reads 01:02:05.
    const auto whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}
}
