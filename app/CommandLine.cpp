/*
 * Turns the argument list into a CommandLine by looking up each argument in one static table,
 * whose rows hold the help text as well as the handler that checks and stores the value. Parse
 * separates name and value, calls the row's handler and stops at the first error, returning its
 * message with usage text. Help output walks the same table, so a new row shows up in both.
 * Options meant for other modules are kept as text in `extra`, a flat list of name/value pairs
 * that Extra and Size read back.
 */
#include "app/CommandLine.h"

#include "engine/time/DateTicks.h"
#include "sdk/publisher/PublisherSdkOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    // The whole text must be one number: "12abc" stops at 'a' and is refused, as are an empty
    // text, leading blanks, a plus sign and a value too large for T. `out` may already hold the 12
    // when false is returned, so callers must go by the result.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "shot.png@30" asks for frame 30; an '@' not followed by a frame number belongs to the name.
ScreenshotRequest ParseScreenshot(const std::string& text)
{
    const auto at = text.rfind('@');
    int frame = 0;
    if (at != std::string::npos && at > 0 && ParseNumber(text.substr(at + 1), frame) && frame > 0) {
        return ScreenshotRequest{text.substr(0, at), frame};
    }
    return ScreenshotRequest{text, std::nullopt};
}

std::optional<glm::ivec2> ParseSize(const std::string& text)
{
    // Splits at the first 'x', so "405x720x2" fails on its second half, "720x2". Zero and negative
    // sides are refused too.
    const auto x = text.find('x');
    glm::ivec2 size(0);
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), size.x) || !ParseNumber(text.substr(x + 1), size.y) ||
        size.x <= 0 || size.y <= 0) {
        return std::nullopt;
    }
    return size;
}

std::optional<ELogLevel> ParseLogLevel(const std::string& name)
{
    // The spellings come from Log itself and must match exactly, including case.
    for (const ELogLevel level : {ELogLevel::Verbose, ELogLevel::Info, ELogLevel::Warning, ELogLevel::Error}) {
        if (name == Log::LevelName(level)) {
            return level;
        }
    }
    return std::nullopt;
}

std::string NeedsValue(std::string_view name) { return std::string(name) + " needs a value"; }

// Kept for the module that reads it, as a name/value pair ("1" for an option without a value).
std::string StoreExtra(CommandLine& options, std::string_view name, const std::string& value)
{
    // Name and value are pushed together, which keeps the list's length even; its readers walk it
    // in steps of two.
    options.extra.emplace_back(name);
    options.extra.push_back(value.empty() ? "1" : value);
    return {};
}

// The SDK stand-in reads its options later; they are checked now so a bad one is refused here.
std::string StoreSdkOption(CommandLine& options, std::string_view name, const std::string& value)
{
    std::string error;
    // The probe only validates and is then dropped. main applies the stored pair again, on top of
    // the defaults for the window or headless mode.
    PublisherSdkOptions probe;
    if (!probe.Apply(name, value, error)) {
        return error;
    }
    return StoreExtra(options, name, value);
}

// A path or a name that may not be empty.
template <class T>
std::string StoreText(T& field, std::string_view name, const std::string& value)
{
    // An empty value gets this far through "--script=" or an empty argument.
    if (value.empty()) {
        return NeedsValue(name);
    }
    field = value;
    return {};
}

// The options, in the order "--help" lists them.
constexpr CommandLineOption OptionTable[] = {
    {"--help", "-h", "", "print these options and exit",
     [](CommandLine& o, std::string_view, const std::string&) { o.help = true; return std::string(); }},
    {"--headless", "", "", "run without a window (also chosen when there is no display)",
     [](CommandLine& o, std::string_view, const std::string&) { o.headless = true; return std::string(); }},
    {"--frames", "", "N", "stop after N frames (headless default: when the script ends, else 600)",
     [](CommandLine& o, std::string_view, const std::string& v) {
         // Parsed into a local, so `frames` is set only by a valid count. 0 is accepted and makes
         // RunFrames step no frame.
         int frames = 0;
         if (!ParseNumber(v, frames) || frames < 0) {
             return std::string("--frames needs a number of frames");
         }
         o.frames = frames;
         return std::string();
     }},
    {"--script", "", "FILE", "play a scripted session of taps, drags, waits and checks",
     [](CommandLine& o, std::string_view name, const std::string& v) { return StoreText(o.script, name, v); }},
    {"--screenshot", "", "FILE[@FRAME]", "save frame FRAME, or the last frame, as PNG (may be repeated)",
     [](CommandLine& o, std::string_view name, const std::string& v) {
         if (v.empty()) {
             return NeedsValue(name);
         }
         o.screenshots.push_back(ParseScreenshot(v));
         return std::string();
     }},
    {"--seed", "", "N", "random seed (headless default 1; in a window taken from the clock)",
     [](CommandLine& o, std::string_view, const std::string& v) {
         // The type is unsigned, and from_chars then takes no minus sign, so "-1" is an error
         // instead of wrapping round to a huge seed.
         std::uint64_t seed = 0;
         if (!ParseNumber(v, seed)) {
             return std::string("--seed needs a number");
         }
         o.seed = seed;
         return std::string();
     }},
    {"--data-dir", "", "DIR", "save folder (default $XDG_DATA_HOME/ballet, else ~/.local/share/ballet)",
     [](CommandLine& o, std::string_view name, const std::string& v) { return StoreText(o.dataDir, name, v); }},
    {"--content", "", "DIR", "content folder (default: next to the executable, then the source tree)",
     [](CommandLine& o, std::string_view name, const std::string& v) { return StoreText(o.contentDir, name, v); }},
    {"--size", "", "WxH", "window size (default 405x720); headless: the faked screen's size",
     [](CommandLine& o, std::string_view name, const std::string& v) {
         // The parsed size is only a check; the text is what gets stored, and CommandLine::Size
         // parses it again.
         return ParseSize(v) ? StoreExtra(o, name, v) : std::string("--size needs WIDTHxHEIGHT, as in 405x720");
     }},
    {"--dt", "", "S", "headless: seconds of game time per frame (default 1/60)",
     [](CommandLine& o, std::string_view, const std::string& v) {
         float seconds = 0.f;
         // from_chars also reads "inf" and "nan". A NaN would pass both range comparisons, since
         // each is false for it, so isfinite has to refuse it.
         if (!ParseNumber(v, seconds) || !std::isfinite(seconds) || seconds <= 0.f || seconds > 1.f) {
             return std::string("--dt needs a number of seconds above 0, at most 1");
         }
         o.frameSeconds = seconds;
         return std::string();
     }},
    {"--utc", "", "ISO", "headless: the clock's start, as 2024-06-01T12:00:00Z (the default)",
     [](CommandLine& o, std::string_view, const std::string& v) {
         // The field is assigned before the check; on an error Parse returns no options, so the
         // empty value goes nowhere.
         o.utcStartTicks = DateTicks::FromIso8601(v);
         return o.utcStartTicks ? std::string() : std::string("--utc needs a UTC time, as in 2024-06-01T12:00:00Z");
     }},
    {"--safe-area", "", "X,Y,W,H", "the faked screen's safe area in pixels from the bottom left",
     [](CommandLine& o, std::string_view name, const std::string& v) {
         // Only emptiness is checked here. The four numbers are parsed in main, which exits with 2
         // when they are malformed.
         return v.empty() ? NeedsValue(name) : StoreExtra(o, name, v);
     }},
    {"--memory-mb", "", "N", "the device memory to report, in MB (default: the system's)",
     [](CommandLine& o, std::string_view, const std::string& v) {
         if (!ParseNumber(v, o.memoryMb) || o.memoryMb <= 0) {
             return std::string("--memory-mb needs a positive number");
         }
         return std::string();
     }},
    {"--language", "", "L", "the system language, as English or French (default: from LANG)",
     [](CommandLine& o, std::string_view name, const std::string& v) { return StoreText(o.language, name, v); }},
    {"--offline", "", "", "report no internet connection",
     [](CommandLine& o, std::string_view, const std::string&) { o.offline = true; return std::string(); }},
    {"--sdk-rv", "", "MODE", "how stand-in videos end: ask, grant, fail or manual (window ask, headless grant)",
     &StoreSdkOption},
    {"--sdk-rv-ready", "", "B", "true or false: a rewarded video is ready at start (default true)",
     &StoreSdkOption},
    {"--sdk-rv-reload", "", "S", "seconds until the next video is ready after one (window 2, headless 0)",
     &StoreSdkOption},
    {"--sdk-consent", "", "N", "privacy consent state to report, 0 to 4 (default: the saved choice, else 4)",
     &StoreSdkOption},
    {"--debug-panel", "", "", "open the debug panel at start (development builds; F1 toggles it)", &StoreExtra},
    {"--haptics-flash", "", "", "flash the screen's edge for each haptic", &StoreExtra},
    {"--render", "", "", "draw every headless frame (headless runs draw only for screenshots)", &StoreExtra},
    {"--no-audio-decode", "", "", "do not decode sound files (faster headless runs)", &StoreExtra},
    {"--log-level", "", "LEVEL", "terminal log level: verbose, info, warning or error (default info)",
     [](CommandLine& o, std::string_view, const std::string& v) {
         o.logLevel = ParseLogLevel(v);
         return o.logLevel ? std::string() : std::string("--log-level needs verbose, info, warning or error");
     }},
};

constexpr std::size_t HelpColumn = 30;  // where the explanations start

const CommandLineOption* FindOption(std::string_view name)
{
    // Most rows have an empty short name. Without the emptiness check an empty argument would
    // match the first of them instead of being unknown.
    const auto it = std::find_if(std::begin(OptionTable), std::end(OptionTable), [name](const CommandLineOption& row) {
        return row.name == name || (!row.shortName.empty() && row.shortName == name);
    });
    // The pointer refers to the static table, so it stays valid for the whole run.
    return it != std::end(OptionTable) ? &*it : nullptr;
}

CommandLineResult Refuse(std::string error, std::string usage) { return {std::nullopt, std::move(error), std::move(usage)}; }
}  // namespace

std::string CommandLineOption::UsageLine() const
{
    // Pads to the help column: "  --frames N" is 12 characters and gets 18 spaces. Text that
    // already reaches column 30 still gets one space, so the explanation never touches the
    // placeholder.
    std::string line = "  ";
    if (!shortName.empty()) {
        line.append(shortName).append(", ");
    }
    line.append(name);
    if (TakesValue()) {
        line.append(" ").append(valueName);
    }
    line.append(line.size() < HelpColumn ? HelpColumn - line.size() : 1, ' ');
    return line.append(help).append("\n");
}

std::span<const CommandLineOption> CommandLine::Options() { return OptionTable; }

std::string CommandLine::Usage()
{
    std::string usage = "Usage: ballet [options]   (no options: play in a window)\nOptions:\n";
    for (const CommandLineOption& row : OptionTable) {
        usage += row.UsageLine();
    }
    return usage;
}

CommandLineResult CommandLine::Parse(const std::vector<std::string>& args)
{
    CommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names starting with "--" are split, at their first '=': "--script=a=b" has the
        // value "a=b", while "-h=1" stays whole and is unknown.
        if (const auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const CommandLineOption* row = FindOption(name);
        if (row == nullptr) {
            return Refuse("unknown option " + args[i], Usage());
        }
        std::string value;
        // A flag refuses any inline value, even the empty one of "--headless=", because
        // inlineValue is set as soon as there is an '='.
        if (!row->TakesValue()) {
            if (inlineValue) {
                return Refuse(std::string(row->name) + " takes no value", row->UsageLine());
            }
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, so a value may begin with a dash.
            // Advancing `i` keeps it from being read as an option afterwards.
            value = args[++i];
        } else {
            return Refuse(NeedsValue(row->name), row->UsageLine());
        }
        // Handlers get the row's long name rather than what was typed, so pairs in `extra` can be
        // found under the "--name" spelling.
        if (std::string error = row->handle(options, row->name, value); !error.empty()) {
            return Refuse(std::move(error), row->UsageLine());
        }
    }
    return {options, {}, {}};
}

std::optional<std::string> CommandLine::Extra(const std::string& name) const
{
    // When an option was given twice, the first pair is returned.
    for (std::size_t i = 0; i + 1 < extra.size(); i += 2) {
        if (extra[i] == name) {
            return extra[i + 1];
        }
    }
    return std::nullopt;
}

std::optional<glm::ivec2> CommandLine::Size() const
{
    // Parse has already refused a malformed size, so after Parse an empty result means the option
    // was absent.
    const auto text = Extra("--size");
    return text ? ParseSize(*text) : std::nullopt;
}
