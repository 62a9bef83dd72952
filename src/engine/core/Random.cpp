#include "engine/core/Random.h"

namespace Engine
{
std::uint64_t Random::Next()
{
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max)
{
    constexpr std::uint32_t steps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & steps) / steps);
}
}
