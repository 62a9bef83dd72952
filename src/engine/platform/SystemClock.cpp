/*
 * Adds the local zone's present offset to UTC seconds since 1970, and cuts nanoseconds down to
 * whole microseconds.
 */
#include "engine/platform/SystemClock.h"

#include <ctime>

namespace Engine
{
DateTime SystemClock::Now() const
{
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const std::int64_t seconds = now.tv_sec + local.tm_gmtoff;
    return DateTime::From(1970, 1, 1) + TimeSpan::FromSeconds(1) * seconds + TimeSpan{now.tv_nsec / 1000};
}
}
