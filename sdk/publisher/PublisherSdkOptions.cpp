/*
 * Turns command-line option names and values into settings for one run. Defaults picks a starting
 * set for a window or a headless run, then Apply changes one field per call: a parser yields a
 * value or nothing, and Store either writes the field or sets the error and leaves the field
 * alone.
 */
#include "sdk/publisher/PublisherSdkOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::optional<EVideoMode> ParseMode(std::string_view value)
{
    for (const auto& member : EnumMembers<EVideoMode>()) {
        // Matching goes by the enum's own names, so a new EVideoMode member is accepted at once,
        // but the error text in Apply lists the modes by hand.
        if (Lowercase(member.name) == Lowercase(value)) {
            return member.value;
        }
    }
    return std::nullopt;
}

std::optional<bool> ParseBool(std::string_view value)
{
    const std::string lower = Lowercase(value);
    if (lower == "true" || lower == "1") {
        return true;
    }
    if (lower == "false" || lower == "0") {
        return false;
    }
    return std::nullopt;
}

template<class T>
std::optional<T> ParseNumber(std::string_view value)
{
    T number{};
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be used up: "2s" reads as 2 but stops before the s and is refused, as is
    // empty text.
    if (ec != std::errc() || end != value.data() + value.size()) {
        return std::nullopt;
    }
    return number;
}

// Keeps a parsed value, or says what the option takes.
template<class T, class Field>
bool Store(const std::optional<T>& parsed, Field& field, std::string& error, std::string_view expected)
{
    if (!parsed) {
        error = std::string(expected);
        return false;
    }
    field = *parsed;
    return true;
}

}  // namespace

PublisherSdkOptions PublisherSdkOptions::Defaults(bool headless)
{
    PublisherSdkOptions options;
    options.videoMode = headless ? EVideoMode::Grant : EVideoMode::Ask;
    options.reloadSeconds = headless ? 0.f : 2.f;
    options.showDialogs = !headless;
    return options;
}

bool PublisherSdkOptions::Apply(std::string_view name, std::string_view value, std::string& error)
{
    if (name == "--sdk-rv") {
        return Store(ParseMode(value), videoMode, error, "--sdk-rv takes ask, grant, fail or manual");
    }
    if (name == "--sdk-rv-ready") {
        return Store(ParseBool(value), rewardedReady, error, "--sdk-rv-ready takes true or false");
    }
    if (name == "--sdk-rv-reload") {
        const auto seconds = ParseNumber<float>(value);
        // from_chars also reads "inf" and "nan", which are no usable delay, hence the isfinite
        // test.
        const bool valid = seconds && std::isfinite(*seconds) && *seconds >= 0.f;
        return Store(valid ? seconds : std::nullopt, reloadSeconds, error, "--sdk-rv-reload takes a number of seconds, 0 or more");
    }
    if (name == "--sdk-consent") {
        const auto state = ParseNumber<int>(value);
        const bool valid = state && *state >= 0 && *state <= 4;
        // A number such as 5 parses but is turned into nothing here; PublisherSdk casts the stored
        // value straight to EConsentState and relies on the range.
        return Store(valid ? state : std::nullopt, consent, error, "--sdk-consent takes 0 to 4");
    }
    error = "not an SDK option: " + std::string(name);
    return false;
}
