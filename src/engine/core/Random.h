#pragma once

#include <cstdint>

namespace Engine
{
// A source of chance (SplitMix64): the same seed gives the same draws on every machine.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t Next();
    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    // From min to max, both included.
    float Range(float min, float max);

private:
    std::uint64_t m_State;
};
}
