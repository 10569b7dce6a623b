#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// UTC date-times as ticks: 100-nanosecond steps since 0001-01-01 00:00:00 UTC.
//
// The stored "binary" text form is the tick count with the UTC kind flag in the two top bits
// (ticks | 0x4000000000000000), written as signed decimal: 2024-01-01T00:00:00Z is
// 638396640000000000 ticks and "5250082658427387904" as text.
namespace DateTicks {

inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
inline constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00Z
inline constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31T23:59:59.9999999Z

[[nodiscard]] std::string ToBinaryText(std::int64_t ticks);
// Plain ticks back from the binary text; none for anything but a whole signed decimal number
// (surrounding blanks allowed) whose ticks, without the two kind bits, lie in [0, MaxTicks].
[[nodiscard]] std::optional<std::int64_t> TryParseBinaryText(std::string_view text);

[[nodiscard]] std::int64_t FromUnixSeconds(std::int64_t seconds);
[[nodiscard]] std::int64_t ToUnixSeconds(std::int64_t ticks);  // rounded down
// "YYYY-MM-DDTHH:MM:SS", optionally with up to 7 fraction digits, then "Z"; none otherwise.
[[nodiscard]] std::optional<std::int64_t> FromIso8601(std::string_view text);

// "YYYY-MM-DDTHH:MM:SSZ", the fraction of a second dropped; ticks in [0, MaxTicks].
[[nodiscard]] std::string ToIso8601(std::int64_t ticks);

// A duration split like a clock face, each part truncated toward zero: 1 day 7:05:03.
struct DurationParts {
    std::int64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
[[nodiscard]] DurationParts SplitDuration(std::int64_t ticks);

}  // namespace DateTicks
