/*
 * Converts between calendar fields, fourteen digits and a count of microseconds since the start of
 * year 1. Parse leans on both other methods: From accepts fields that are out of range, and
 * comparing with Digits exposes them.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace Engine
{
namespace
{
namespace Calendar = std::chrono;

constexpr Calendar::sys_days s_YearOne = Calendar::year(1) / 1 / 1;
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the month's end carries on into the next: February 30, 2026 becomes March 2.
    // Hours, minutes and seconds carry over too.
    const Calendar::sys_days date = Calendar::year(year) / month / day;
    const Calendar::microseconds span =
        date - s_YearOne + Calendar::hours(hour) + Calendar::minutes(minute) + Calendar::seconds(second);
    return {{span.count()}};
}

std::optional<DateTime> DateTime::Parse(std::string_view digits)
{
    if (digits.size() != 14 || digits.find_first_not_of("0123456789") != digits.npos)
        return std::nullopt;
    const auto field = [digits](std::size_t at, std::size_t length = 2) {
        // The check above leaves nothing but two or four digits for each field, so the result is
        // used without a test.
        return *ParseInt(digits.substr(at, length));
    };
    const DateTime time = From(field(0, 4), field(4), field(6), field(8), field(10), field(12));
    // A thirtieth of February rolls over, and so does not read back the same.
    return time.Digits() == digits ? std::optional(time) : std::nullopt;
}

std::string DateTime::Digits() const
{
    // Times before year 1 are written as its first instant. This also makes Parse refuse the year
    // 0000.
    const auto time = s_YearOne + Calendar::microseconds(std::max<std::int64_t>(sinceYearOne.microseconds, 0));
    const auto midnight = Calendar::floor<Calendar::days>(time);
    const Calendar::year_month_day date(midnight);
    const Calendar::hh_mm_ss clock(time - midnight);
    // A fraction of a second is dropped, so reading the digits back can give a slightly earlier
    // time.
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}
}
