/*
 * Turns times into digit text and back, and spans into countdowns.
 */
#include "foundation/data/DatetimeFormat.h"

#include <fmt/core.h>

namespace Kettlemoor::DatetimeFormat
{
std::string Format(Engine::DateTime time)
{
    return time.Digits();
}

Engine::DateTime Parse(std::string_view text)
{
    return Engine::DateTime::Parse(text).value_or(Engine::DateTime{});
}

std::string Countdown(Engine::TimeSpan span)
{
    // Drops fractions of a second: 3909.8 becomes 3909, shown as "1:05:09".
    const auto seconds = static_cast<std::int64_t>(span.TotalSeconds());
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
}
