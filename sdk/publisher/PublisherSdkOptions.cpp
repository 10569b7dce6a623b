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
    if (ec != std::errc() || end != value.data() + value.size()) {
        return std::nullopt;
    }
    return number;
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
        const auto mode = ParseMode(value);
        if (mode) {
            videoMode = *mode;
            return true;
        }
        error = "--sdk-rv takes ask, grant, fail or manual";
    } else if (name == "--sdk-rv-ready") {
        const auto ready = ParseBool(value);
        if (ready) {
            rewardedReady = *ready;
            return true;
        }
        error = "--sdk-rv-ready takes true or false";
    } else if (name == "--sdk-rv-reload") {
        const auto seconds = ParseNumber<float>(value);
        if (seconds && std::isfinite(*seconds) && *seconds >= 0.f) {
            reloadSeconds = *seconds;
            return true;
        }
        error = "--sdk-rv-reload takes a number of seconds, 0 or more";
    } else if (name == "--sdk-consent") {
        const auto state = ParseNumber<int>(value);
        if (state && *state >= 0 && *state <= 4) {
            consent = *state;
            return true;
        }
        error = "--sdk-consent takes 0 to 4";
    } else {
        error = "not an SDK option: " + std::string(name);
    }
    return false;
}
