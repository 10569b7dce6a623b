#pragma once

// The game's advertising facade: the rewarded-video readiness polled every second and the banner
// call. The game shows no banner and no interstitial.
class AdsHelper {
public:
    static inline bool NEED_ADS = true;

    static void TickRvReady();
    [[nodiscard]] static bool IsRewardAdReady() { return m_rvReadyRecorder; }
    static bool ShowBanners();

private:
    static inline bool m_rvReadyRecorder = false;
};
