/*
 * Converts tick counts to and from binary text, Unix seconds and ISO 8601 text, and splits
 * durations into parts. Calendar conversions go through whole days since 1970-01-01, with
 * DaysFromCivil and CivilFromDays as inverses of each other. The parsers report bad input as
 * nullopt, while the formatters assert that their ticks are in range. No state is kept between
 * calls.
 */
#include "engine/time/DateTicks.h"

#include <cassert>
#include <charconv>
#include <cstdio>

namespace {

// Bit 62. MaxTicks is below 2^62, so the flag never overlaps a valid tick count.
constexpr std::int64_t UtcKindFlag = 0x4000000000000000LL;
constexpr std::int64_t TicksMask = 0x3FFFFFFFFFFFFFFFLL;
constexpr std::size_t FractionDigits = 7;  // one tick is 10^-7 s

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Blank-only text must return here, because substr with npos as its start would throw.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(int year, int month, int day)
{
    // January and February count as months of the previous year, which puts the leap day at the
    // end of the year.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted by 399 to round down instead.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    // Day of a year that starts on 1 March. For 1970-01-01 the month index is 10, giving 1532 / 5
    // = 306; with era 4 and year 369 of that era, dayOfEra is 135080 and the result is 584388 +
    // 135080 - 719468 = 0.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
};

// The date of a count of days since 1970-01-01 (H. Hinnant's civil_from_days).
CivilDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<int>(days - era * 146097);
    // Takes out the leap days before dividing by 365. Day 135080 gives (135080 - 92 + 3 - 0) / 365
    // = 369.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const int year = static_cast<int>(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal value of an all-digit field.
int FieldValue(std::string_view digits)
{
    // The callers pass at most seven digits, so the value fits in an int.
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

namespace DateTicks {

std::string ToBinaryText(std::int64_t ticks)
{
    assert(ticks >= 0 && ticks <= MaxTicks);
    return std::to_string((ticks & TicksMask) | UtcKindFlag);
}

std::optional<std::int64_t> TryParseBinaryText(std::string_view text)
{
    text = TrimBlanks(text);
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12x" is refused, as is a number too large for 64 bits.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // Dropping the two top bits means that plain ticks without the flag parse too. "-1" becomes
    // 2^62 - 1, which is above MaxTicks and is refused.
    const std::int64_t ticks = value & TicksMask;
    if (ticks > MaxTicks) {
        return std::nullopt;
    }
    return ticks;
}

std::int64_t FromUnixSeconds(std::int64_t seconds)
{
    return UnixEpochTicks + seconds * TicksPerSecond;
}

std::int64_t ToUnixSeconds(std::int64_t ticks)
{
    const std::int64_t sinceEpoch = ticks - UnixEpochTicks;
    const std::int64_t seconds = sinceEpoch / TicksPerSecond;
    // Division truncates toward zero, so times before 1970 need a correction: one tick before the
    // epoch gives 0 with a negative remainder, hence -1.
    return sinceEpoch % TicksPerSecond < 0 ? seconds - 1 : seconds;
}

std::optional<std::int64_t> FromIso8601(std::string_view text)
{
    static constexpr std::string_view Layout = "0000-00-00T00:00:00";  // 0 marks a digit
    if (text.size() < Layout.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < Layout.size(); ++i) {
        if (Layout[i] == '0' ? !IsDigit(text[i]) : text[i] != Layout[i]) {
            return std::nullopt;
        }
    }
    const int year = FieldValue(text.substr(0, 4));
    const int month = FieldValue(text.substr(5, 2));
    const int day = FieldValue(text.substr(8, 2));
    const int hour = FieldValue(text.substr(11, 2));
    const int minute = FieldValue(text.substr(14, 2));
    const int second = FieldValue(text.substr(17, 2));
    // The month is tested before DaysInMonth uses it as an index, so keep this order. A leap
    // second written as 60 is refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }

    std::string_view rest = text.substr(Layout.size());
    std::int64_t fraction = 0;
    if (!rest.empty() && rest.front() == '.') {
        // For ".5Z" the first non-digit is at 2, which leaves one digit. If the text ends in
        // digits, the huge count is clamped by substr and the missing "Z" is caught below.
        const std::string_view digits = rest.substr(1, rest.find_first_not_of("0123456789", 1) - 1);
        if (digits.empty() || digits.size() > FractionDigits) {
            return std::nullopt;
        }
        fraction = FieldValue(digits);
        // Scales the fraction to ticks: "5" is multiplied by ten six times, giving 5,000,000
        // ticks, or half a second.
        for (std::size_t i = digits.size(); i < FractionDigits; ++i) {
            fraction *= 10;
        }
        rest.remove_prefix(1 + digits.size());
    }
    // Exactly "Z" must remain, so offsets such as "+02:00" are refused.
    if (rest != "Z") {
        return std::nullopt;
    }
    return UnixEpochTicks + DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour +
           minute * TicksPerMinute + second * TicksPerSecond + fraction;
}

std::string ToIso8601(std::int64_t ticks)
{
    assert(ticks >= 0 && ticks <= MaxTicks);
    const std::int64_t sinceEpoch = ticks - UnixEpochTicks;
    std::int64_t days = sinceEpoch / TicksPerDay;
    // Rounds down so that dayTicks is never negative. One tick before 1970 gives day -1 and the
    // last tick of that day, printed as 1969-12-31T23:59:59Z.
    if (sinceEpoch % TicksPerDay < 0) {
        --days;
    }
    const std::int64_t dayTicks = sinceEpoch - days * TicksPerDay;
    const CivilDate date = CivilFromDays(days);
    char text[64];  // room for any int the compiler cannot rule out
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", date.year, date.month, date.day,
                  static_cast<int>(dayTicks / TicksPerHour), static_cast<int>(dayTicks / TicksPerMinute % 60),
                  static_cast<int>(dayTicks / TicksPerSecond % 60));
    return text;
}

// A negative duration gives negative parts: minus 90 seconds becomes -1 minute and -30 seconds.
DurationParts SplitDuration(std::int64_t ticks)
{
    return {ticks / TicksPerDay, static_cast<int>(ticks / TicksPerHour % 24), static_cast<int>(ticks / TicksPerMinute % 60),
            static_cast<int>(ticks / TicksPerSecond % 60)};
}

}  // namespace DateTicks
