/*
 * Turns calendar fields into one count of microseconds since 1970 and back. The count holds the
 * local reading as if it were UTC, which is why timegm and gmtime_r do the conversions and only
 * Now asks for the local offset. The getters and Format split the count anew on each call, while
 * the arithmetic works on the count itself.
 */
#include "Engine/Core/DateTime.h"

#include "Engine/Core/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {
namespace {

constexpr std::int64_t kSecond = 1'000'000;
constexpr std::int64_t kDay = 24 * 60 * 60 * kSecond;

/// The remainder that is never negative, as dates before 1970 need it.
std::int64_t Within(std::int64_t microseconds, std::int64_t period) {
    // For -1 and a period of 1,000,000, the plain remainder is -1; adding the period gives
    // 999,999, and the second remainder leaves that as it is.
    return (microseconds % period + period) % period;
}

std::tm Split(std::int64_t microseconds) {
    // Rounds down, where a plain division would round towards zero. One microsecond before 1970
    // gives second -1, which is 23:59:59 on 31 December 1969, not midnight of the next day.
    const std::time_t seconds = (microseconds - Within(microseconds, kSecond)) / kSecond;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

DateTime Join(const std::tm& fields) {
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // timegm carries fields that are out of range, so month 13 becomes January of the next year
    // and 31 April becomes 1 May.
    m_microseconds = timegm(&fields) * kSecond;
}

DateTime DateTime::Now() {
    const auto sinceEpoch = Time::WallClock().time_since_epoch();
    const std::int64_t microseconds = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    const std::time_t seconds = microseconds / kSecond;
    std::tm fields{};
    localtime_r(&seconds, &fields);

    DateTime now;
    // tm_gmtoff is the number of seconds east of UTC, with summer time included. At two hours
    // ahead it adds 7,200 seconds.
    now.m_microseconds = microseconds + fields.tm_gmtoff * kSecond;
    return now;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // strptime needs a terminated string, which a string_view does not promise.
    const std::string terminated(text);
    for (const std::string date : {"%m/%d/%Y", "%Y-%m-%d"}) {
        for (const char* time : {"", " %H:%M:%S", " %I:%M:%S %p"}) {
            // Fresh for each pattern, since a failed attempt may leave some fields filled.
            std::tm fields{};
            const char* end = strptime(terminated.c_str(), (date + time).c_str(), &fields);
            // The whole text must be used up, so "3/9/2024 1:05:00 PM" fails the 24-hour pattern
            // at " PM" and goes on to the 12-hour one. The day is compared because Join carries 30
            // February into March, which shows that no such date exists.
            if (end && *end == '\0' && Join(fields).Day() == fields.tm_mday)
                return Join(fields);
        }
    }
    return std::nullopt;
}

int DateTime::Year() const {
    return Split(m_microseconds).tm_year + 1900;
}
int DateTime::Month() const {
    return Split(m_microseconds).tm_mon + 1;
}
int DateTime::Day() const {
    return Split(m_microseconds).tm_mday;
}
int DateTime::DayOfYear() const {
    return Split(m_microseconds).tm_yday + 1;
}
int DateTime::DayOfWeek() const {
    return Split(m_microseconds).tm_wday;
}
int DateTime::Hour() const {
    return Split(m_microseconds).tm_hour;
}
int DateTime::Minute() const {
    return Split(m_microseconds).tm_min;
}
int DateTime::Second() const {
    return Split(m_microseconds).tm_sec;
}
int DateTime::Microsecond() const {
    return static_cast<int>(Within(m_microseconds, kSecond));
}

DateTime DateTime::Date() const {
    DateTime midnight = *this;
    // Goes back to midnight before 1970 as well, because Within is never negative.
    midnight.m_microseconds -= Within(m_microseconds, kDay);
    return midnight;
}

DateTime DateTime::AddDays(double days) const {
    // Fractions count: 0.5 days are 43,200 seconds.
    return AddSeconds(days * (kDay / kSecond));
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime later = *this;
    // Rounds to the nearest microsecond; a negative number goes back in time.
    later.m_microseconds += std::llround(seconds * kSecond);
    return later;
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracts as whole numbers first, so that large counts lose no precision. The result is
    // negative if `earlier` is in fact later.
    return static_cast<double>(m_microseconds - earlier.m_microseconds) / kSecond;
}

double DateTime::DaysSince(DateTime earlier) const {
    return SecondsSince(earlier) / (kDay / kSecond);
}

std::string DateTime::ToShortDateString() const {
    return Format("%-m/%-d/%Y");
}

std::string DateTime::ToString() const {
    // The half of the day is added by hand, because the text of %p depends on the locale. Hour 0
    // shows as 12 AM.
    return Format("%-m/%-d/%Y %-I:%M:%S ") + (Hour() < 12 ? "AM" : "PM");
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm fields = Split(m_microseconds);
    char text[128];
    // strftime returns 0 when the result does not fit the buffer, which gives an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

}  // namespace Engine
