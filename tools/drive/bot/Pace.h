#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Drive
{
// When things came in one game, held against the pace that we aim at. Times are seconds of play.
struct Pace
{
    struct Gap
    {
        double start = 0;
        double length = 0;
    };

    // Longest first. Of a gap that outlasts the first hour, that hour counts its own share and the next all of it.
    std::vector<Gap> GapsInFirstHour() const;
    std::vector<Gap> GapsAfterIt() const;

    // A sentence for each time that an aim was missed.
    std::vector<std::string> Misses() const;

    // The tutorial's end, then each recipe, story, request and facility.
    std::vector<double> news;
    std::optional<double> firstStory;
    std::optional<double> ending;
    std::optional<double> completion;
};

// As hours:minutes:seconds.
std::string ClockOf(double seconds);
}
