#pragma once
#include <functional>
#include <memory>
#include <string>

namespace VantelAds {
class RVEvent;
}

// The game's advertising facade: interstitial points, the rewarded-video readiness polled every
// second, rewarded-video requests for a placement and the banner call. The game shows no
// interstitial and no banner: every interstitial point continues at once.
class AdsHelper {
public:
    // Ads are always on in this game; nothing switches them off, so no level end can stall on an
    // interstitial point.
    static constexpr bool NEED_ADS = true;
    // Set by the level-end popups after a watched video; the level ends read it to pick their fade.
    static inline bool m_ignoreInterstitial = false;

    // An interstitial point: runs the step that follows at once, when there is one.
    static void ShowInterstitialAd(const std::string& location, const std::function<void()>& onContinueAction);

    static void TickRvReady();
    // The readiness as last polled; always ready in debug-ads mode.
    [[nodiscard]] static bool IsRewardAdReady();

    // A new request for `location` that forwards readiness changes from now on; it plays nothing
    // until its ShowRV.
    [[nodiscard]] static std::unique_ptr<VantelAds::RVEvent> ShowRewardingAd(const std::string& location,
                                                                            std::function<void(bool success)> onComplete,
                                                                            std::function<void(bool ready)> OnRvStateChange);

    // No banner is shown in this game: the call succeeds without one.
    static bool ShowBanners();
    static bool HideBanners();

private:
    static inline bool m_rvReadyRecorder = false;
    static inline bool m_resetRegistered = false;  // a relaunch in one test process starts afresh
};
