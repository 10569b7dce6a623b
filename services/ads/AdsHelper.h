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
    [[nodiscard]] static bool IsRewardAdReady() { return m_rvReadyRecorder; }

    // A new request for `location` that forwards readiness changes from now on; it plays nothing
    // until its ShowRV.
    [[nodiscard]] static std::unique_ptr<VantelAds::RVEvent> ShowRewardingAd(const std::string& location,
                                                                            std::function<void(bool success)> onComplete,
                                                                            std::function<void(bool ready)> OnRvStateChange);

    static bool ShowBanners();

private:
    static inline bool m_rvReadyRecorder = false;
};
