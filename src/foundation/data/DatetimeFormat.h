#pragma once

#include "engine/core/DateTime.h"

// How times are written in saves and on screen.
namespace Kettlemoor::DatetimeFormat
{
inline constexpr const char* format = "yyyyMMddHHmmss";
// What a record holds until it is given a time.
inline constexpr const char* unset = "20250101000000";

std::string Format(Engine::DateTime time);
// A text that is no time reads as the first instant of year 1.
Engine::DateTime Parse(std::string_view text);
// "1:05:09". The hours go on past a day.
std::string Countdown(Engine::TimeSpan span);
}
