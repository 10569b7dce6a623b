/*
 * Checks conversions between tick counts and three outside forms: flagged binary text, Unix
 * seconds and ISO 8601 UTC text, plus the splitting of durations. Ticks count from the start of
 * year 1, with ten million to a second. Parsers answer with an empty optional when they refuse a
 * text, so failure can't be mistaken for the valid tick count 0.
 */
#include "engine/time/DateTicks.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DateTicks, BinaryTextCarriesTheUtcFlag)
{
    constexpr std::int64_t NewYear2024 = 638396640000000000;
    // The UTC flag is bit 62, worth 4611686018427387904, added to the ticks. Zero ticks therefore
    // gives the bare flag, as the next check shows.
    EXPECT_EQ(DateTicks::ToBinaryText(NewYear2024), "5250082658427387904");
    EXPECT_EQ(DateTicks::ToBinaryText(0), "4611686018427387904");
    EXPECT_EQ(DateTicks::TryParseBinaryText("5250082658427387904"), NewYear2024);
    // Both ends of the valid range and one date between them must survive the round trip.
    for (const std::int64_t ticks : {std::int64_t{0}, NewYear2024, DateTicks::MaxTicks}) {
        EXPECT_EQ(DateTicks::TryParseBinaryText(DateTicks::ToBinaryText(ticks)), ticks);
    }
}

TEST(DateTicks, TryParseBinaryTextRefusesAnythingButAValidNumber)
{
    struct Case {
        std::string text;
        std::optional<std::int64_t> expected;
    };
    // The number must fill the text apart from blanks around it: a trailing letter or a decimal
    // point refuses the whole text, and the digits before it are not used. The value left after
    // removing the flag must also be a valid date.
    const std::vector<Case> cases{
        {" 5250082658427387904\n", 638396640000000000},  // blanks around are fine
        {"638396640000000000", 638396640000000000},      // no kind flag: plain ticks
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"5250082658427387904x", std::nullopt},
        {"52500826584273879.5", std::nullopt},
        {"99999999999999999999", std::nullopt},  // beyond 64 bits
        {"-1", std::nullopt},                     // all bits set: ticks beyond the last date
        {"4611686018427387903", std::nullopt},  // 0x3FFF...: ticks beyond 9999-12-31
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTicks::TryParseBinaryText(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(DateTicks, ConvertsUnixSecondsBothWays)
{
    EXPECT_EQ(DateTicks::FromUnixSeconds(0), DateTicks::UnixEpochTicks);
    // The two numbers agree because the difference from the epoch, 17040672000000000 ticks,
    // divided by ten million is 1704067200.
    EXPECT_EQ(DateTicks::FromUnixSeconds(1704067200), 638396640000000000);
    EXPECT_EQ(DateTicks::ToUnixSeconds(638396640000000000), 1704067200);
    // Plain integer division would give 0 here and so fold the second before the epoch into the
    // one after it.
    EXPECT_EQ(DateTicks::ToUnixSeconds(DateTicks::UnixEpochTicks - 1), -1);  // rounded down
    EXPECT_EQ(DateTicks::ToUnixSeconds(DateTicks::UnixEpochTicks + DateTicks::TicksPerSecond - 1), 0);
}

TEST(DateTicks, ParsesIso8601UtcTimes)
{
    struct Case {
        std::string text;
        std::optional<std::int64_t> expected;
    };
    // June 1 is 152 days into the leap year 2024 (31+29+31+30+31), and February 29 is 59 days in.
    // A fraction may have one to seven digits, as the seventh is worth a single tick, so an eighth
    // is refused. Only the exact form ending in Z is accepted; offsets, a space for the T and
    // single-digit months are refused.
    const std::vector<Case> cases{
        {"2024-01-01T00:00:00Z", 638396640000000000},
        {"2024-06-01T12:00:00Z", 638396640000000000 + (152 * 24 + 12) * DateTicks::TicksPerHour},
        {"1970-01-01T00:00:00Z", DateTicks::UnixEpochTicks},
        {"0001-01-01T00:00:00Z", 0},
        {"9999-12-31T23:59:59.9999999Z", DateTicks::MaxTicks},
        {"2024-02-29T00:00:00.5Z", 638396640000000000 + 59 * DateTicks::TicksPerDay + 5'000'000},
        {"2023-02-29T00:00:00Z", std::nullopt},  // not a leap year
        {"2024-13-01T00:00:00Z", std::nullopt},
        {"2024-06-01T24:00:00Z", std::nullopt},
        {"2024-06-01T12:60:00Z", std::nullopt},
        {"2024-06-01T12:00:00", std::nullopt},  // no zone
        {"2024-06-01T12:00:00+02:00", std::nullopt},
        {"2024-06-01 12:00:00Z", std::nullopt},
        {"2024-06-01T12:00:00.Z", std::nullopt},
        {"2024-06-01T12:00:00.12345678Z", std::nullopt},
        {"0000-01-01T00:00:00Z", std::nullopt},
        {"2024-6-01T12:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTicks::FromIso8601(c.text), c.expected) << c.text;
    }
}

TEST(DateTicks, WritesIso8601ThatReadsBackToTheWholeSecond)
{
    for (const char* text : {"0001-01-01T00:00:00Z", "1969-12-31T23:59:59Z", "2024-02-29T13:05:09Z", "2024-06-01T12:00:00Z",
                             "9999-12-31T23:59:59Z"}) {
        const auto ticks = DateTicks::FromIso8601(text);
        ASSERT_TRUE(ticks) << text;
        EXPECT_EQ(DateTicks::ToIso8601(*ticks), text);
        // 9'999'999 is one tick short of the next second. For the last text this lands exactly on
        // MaxTicks, so it stays in range.
        EXPECT_EQ(DateTicks::ToIso8601(*ticks + 9'999'999), text);  // the fraction is dropped
    }
}

TEST(DateTicks, SplitsDurationsTowardZero)
{
    using DateTicks::TicksPerHour, DateTicks::TicksPerMinute, DateTicks::TicksPerSecond, DateTicks::TicksPerDay;
    // The odd 9999999 ticks are just under a second and must vanish without raising seconds to 4.
    const DateTicks::DurationParts parts =
        DateTicks::SplitDuration(TicksPerDay + 7 * TicksPerHour + 5 * TicksPerMinute + 3 * TicksPerSecond + 9999999);
    EXPECT_EQ(parts.days, 1);
    EXPECT_EQ(parts.hours, 7);
    EXPECT_EQ(parts.minutes, 5);
    EXPECT_EQ(parts.seconds, 3);
    // One tick short of a day stays 23 hours and 59 seconds with no rounding up.
    const DateTicks::DurationParts almostADay = DateTicks::SplitDuration(TicksPerDay - 1);
    EXPECT_EQ(almostADay.days, 0);
    EXPECT_EQ(almostADay.hours, 23);
    EXPECT_EQ(almostADay.seconds, 59);
    // Each part carries the sign: minus two and a half hours is -2 and -30, where rounding down
    // would give -3 hours and +30 minutes. This differs from ToUnixSeconds, which does round down.
    const DateTicks::DurationParts negative = DateTicks::SplitDuration(-(2 * TicksPerHour + 30 * TicksPerMinute));
    EXPECT_EQ(negative.days, 0);
    EXPECT_EQ(negative.hours, -2);
    EXPECT_EQ(negative.minutes, -30);
}
