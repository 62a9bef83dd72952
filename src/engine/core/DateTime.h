/*
 * Represents time as whole microseconds in a 64-bit integer, so adding and comparing are exact. A
 * DateTime is a TimeSpan counted from the start of year 1: moving it by a span gives another
 * DateTime, and subtracting two gives a span. Code that reads the time through IClock can run on a
 * ManualClock, which its caller moves.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
struct TimeSpan
{
    std::int64_t microseconds = 0;

    // Cuts off toward zero what is smaller than a microsecond: 1.5 seconds is 1500000, and
    // 0.0000019 seconds is 1.
    static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<std::int64_t>(seconds * 1e6)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }

    // A double holds whole microseconds exactly up to 2^53, about 285 years. Longer spans, such as
    // a present-day sinceYearOne, may be rounded, so compare the spans themselves.
    constexpr double TotalMilliseconds() const { return static_cast<double>(microseconds) / 1e3; }
    constexpr double TotalSeconds() const { return static_cast<double>(microseconds) / 1e6; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.microseconds + b.microseconds}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.microseconds - b.microseconds}; }
    friend constexpr TimeSpan operator*(TimeSpan span, std::int64_t count) { return {span.microseconds * count}; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

// A reading of the local wall clock, with no zone. The default is the first instant of year 1.
struct DateTime
{
    TimeSpan sinceYearOne;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Reads and writes the fourteen digits of yyyyMMddHHmmss.
    static std::optional<DateTime> Parse(std::string_view digits);
    std::string Digits() const;

    friend constexpr DateTime operator+(DateTime time, TimeSpan span) { return {time.sinceYearOne + span}; }
    friend constexpr DateTime operator-(DateTime time, TimeSpan span) { return {time.sinceYearOne - span}; }
    // Noon minus 11:30 on the same day is 1800000000 microseconds, and the other way round it is
    // negative.
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return a.sinceYearOne - b.sinceYearOne; }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

class IClock
{
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
};

// A clock that moves only when it is told to.
class ManualClock final : public IClock
{
public:
    explicit ManualClock(DateTime start = DateTime::From(2026, 1, 1, 12)) : m_Now(start) {}

    DateTime Now() const override { return m_Now; }
    // Nothing keeps the span positive; a negative one turns the clock back.
    void Advance(TimeSpan span) { m_Now = m_Now + span; }

private:
    DateTime m_Now;
};
}
