/*
 * Walks the argument list once and turns it into a CommandLine, or into an error message with no
 * options at the first argument it can't accept. Options this module understands land in typed
 * fields; those meant for other modules land in one flat list of alternating names and values,
 * which is searched by name afterwards. The size is kept as text in that list, so it is checked
 * while parsing and converted again when asked for.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {
// The whole text has to be the number: "12x", " 12" and an empty text fail, and so does a value
// too large for T. After a failure out may still have changed, since "12x" stores 12 before the
// end check rejects it.
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Options that take a value and belong to other modules; kept for them as name/value pairs.
const char* const ValueOptions[] = {"--dt", "--utc", "--size", "--safe-area", "--sdk-rv", "--sdk-rv-ready",
                                    "--sdk-rv-reload", "--sdk-consent"};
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
    const auto x = text.find('x');
    glm::ivec2 size(0);
    // The split is at the first 'x', so "405x720x2" fails because "720x2" is not a number.
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), size.x) || !ParseNumber(text.substr(x + 1), size.y) ||
        size.x <= 0 || size.y <= 0) {
        return std::nullopt;
    }
    return size;
}

const char* const FlagOptions[] = {"--debug-panel", "--haptics-flash", "--render", "--no-audio-decode"};
}  // namespace

CommandLineResult CommandLine::Parse(const std::vector<std::string>& args)
{
    CommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Only the first '=' splits, so "--script=a=b" has the value "a=b".
        if (const auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            value = name.substr(eq + 1);
            name.resize(eq);
            hasInlineValue = true;
        }
        // Fetches the option's value, inline or from the following argument. Taking the following
        // one moves i, so the loop won't read it as an option; call this at most once per option.
        auto next = [&](std::string& out) {
            if (hasInlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) {
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (name == "--headless") {
            options.headless = true;
        } else if (name == "--offline") {
            options.offline = true;
        } else if (name == "--frames") {
            int frames = 0;
            if (!next(v) || !ParseNumber(v, frames) || frames < 0) {
                return {std::nullopt, "--frames needs a number of frames"};
            }
            options.frames = frames;
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            if (!next(v) || !ParseNumber(v, seed)) {
                return {std::nullopt, "--seed needs a number"};
            }
            options.seed = seed;
        } else if (name == "--memory-mb") {
            if (!next(v) || !ParseNumber(v, options.memoryMb) || options.memoryMb <= 0) {
                return {std::nullopt, "--memory-mb needs a positive number"};
            }
        } else if (name == "--data-dir" || name == "--content" || name == "--script" || name == "--screenshot" ||
                   name == "--language" || name == "--log-level") {
            if (!next(v) || v.empty()) {
                return {std::nullopt, name + " needs a value"};
            }
            if (name == "--data-dir") {
                options.dataDir = v;
            } else if (name == "--content") {
                options.contentDir = v;
            } else if (name == "--script") {
                options.script = v;
            } else if (name == "--screenshot") {
                options.screenshots.push_back(ParseScreenshot(v));
            } else if (name == "--language") {
                options.language = v;
            } else {
                options.logLevel = v;
            }
        } else {
            bool known = false;
            // Values are stored as text and only the size is checked here; the readers of the
            // others must check their own.
            for (const char* option : ValueOptions) {
                if (name == option) {
                    if (!next(v)) {
                        return {std::nullopt, name + " needs a value"};
                    }
                    if (name == "--size" && !ParseSize(v)) {
                        return {std::nullopt, "--size needs WIDTHxHEIGHT, as in 405x720"};
                    }
                    options.extra.push_back(name);
                    options.extra.push_back(v);
                    known = true;
                }
            }
            for (const char* option : FlagOptions) {
                if (name == option) {
                    options.extra.push_back(name);
                    // A flag gets a value too, because the list is read in steps of two and a lone
                    // name would shift each pair after it.
                    options.extra.emplace_back("1");
                    known = true;
                }
            }
            if (!known) {
                return {std::nullopt, "unknown option " + args[i]};
            }
        }
    }
    return {options, {}};
}

std::optional<std::string> CommandLine::Extra(const std::string& name) const
{
    // The first match wins when an option is repeated, whereas a repeated typed option such as
    // "--seed" keeps its last value.
    for (std::size_t i = 0; i + 1 < extra.size(); i += 2) {
        if (extra[i] == name) {
            return extra[i + 1];
        }
    }
    return std::nullopt;
}

std::optional<glm::ivec2> CommandLine::Size() const
{
    const auto text = Extra("--size");
    return text ? ParseSize(*text) : std::nullopt;
}
