#pragma once

#include <iosfwd>

namespace Drive
{
struct Options;

// Lets a monkey loose on a copy of the game that the options give, and prints how often each dialog was reached.
// On a failure it prints the seed and the script that replays it instead, and throws.
void RunMonkey(Options options, long steps, std::ostream& out);
}
