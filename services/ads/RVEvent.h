#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "sdk/publisher/VideoRequest.h"

#include <functional>
#include <string>

class DebugRewardedAdsCanvas;

namespace VantelAds {

// One rewarded-video request for a placement: it forwards the publisher's readiness changes to its
// holder and, once shown, the video's result. Dropping it cancels both, so a holder that is gone
// (or has bound a new request) is never called back.
class RVEvent {
public:
    RVEvent(std::string location, std::function<void(bool success)> resultCallBack);
    RVEvent(const RVEvent&) = delete;
    RVEvent& operator=(const RVEvent&) = delete;
    ~RVEvent();  // takes its debug video canvas with it, so the canvas never calls back into it

    void RegisterRVStateChange(std::function<void(bool ready)> stateChangeCallBack);
    void UnRegisterRVStateChange();

    // Plays the video (the debug one in debug-ads mode); its result reaches the result callback at
    // least one frame later. A failed video leaves the request listening, so it can be shown again.
    void ShowRV();
    // The debug video: its canvas is made on first use and shown; its buttons give the result.
    void Show();
    // A video is showing and its result has not come back yet.
    [[nodiscard]] bool IsShowing() const { return m_video.IsPending(); }

    void OnSetResult(bool pSuccess);
    void OnRvStateChange(bool ready);

    const std::string m_location;
    Handle<DebugRewardedAdsCanvas> interCanvas;

private:
    std::function<void(bool)> m_resultCallBack;
    std::function<void(bool)> m_stateChangeCallBack;
    ScopedListener m_readyListener;
    VideoRequest m_video;
};

}  // namespace VantelAds
