#pragma once
#include "engine/core/NamedEnum.h"

#include <optional>
#include <string>
#include <string_view>

// How a rewarded video ends: the player watches an overlay (Ask), it is granted or failed one frame
// after the request, or it waits for a test or script to resolve it (Manual).
NAMED_ENUM(EVideoMode, (Ask, 0), (Grant, 1), (Fail, 2), (Manual, 3));

// The stand-in's settings for one run, from the command line.
struct PublisherSdkOptions {
    EVideoMode videoMode = EVideoMode::Grant;
    bool rewardedReady = true;
    float reloadSeconds = 0.f;    // after a video, readiness returns this long later (real time)
    std::optional<int> consent;   // 0..4 for this run; otherwise the stand-in's saved choice
    bool showDialogs = false;     // rate-us and privacy open modal dialogs (a window); else only recorded

    // A window asks the player, shows dialogs and reloads in 2 s; headless runs grant at once.
    [[nodiscard]] static PublisherSdkOptions Defaults(bool headless);

    // Applies one option: "--sdk-rv ask|grant|fail|manual", "--sdk-rv-ready true|false",
    // "--sdk-rv-reload <seconds>", "--sdk-consent 0..4". False, with `error`, for anything else.
    bool Apply(std::string_view name, std::string_view value, std::string& error);
};
