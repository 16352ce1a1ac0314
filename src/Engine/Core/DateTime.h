#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A reading of the local calendar and clock. It has no time zone, so every day is 24 hours long.
class DateTime {
public:
    /// Midnight at the start of 1 January 1970.
    DateTime() = default;
    /// Months and days count from 1.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Follows Time::WallClock(), and with it the virtual clock of a test.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    /// Reads "M/d/yyyy" or "yyyy-MM-dd", either of which may go on with " H:mm:ss" and " AM" or " PM".
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // 1 to 366
    int DayOfWeek() const;  // Sunday is 0
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Microsecond() const;

    /// Midnight at the start of the same day.
    DateTime Date() const;
    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    double DaysSince(DateTime earlier) const;

    std::string ToShortDateString() const;  // "3/9/2024"
    std::string ToString() const;           // "3/9/2024 1:05:00 PM"
    /// By the rules of strftime: "%Y-%m-%d %H:%M:%S".
    std::string Format(const char* pattern) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_microseconds = 0;
};

}  // namespace Engine
