#pragma once
#include "engine/core/Event.h"
#include "sdk/publisher/PublisherSdkOptions.h"
#include "sdk/publisher/RewardedVideoOverlay.h"
#include "sdk/publisher/VideoRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk::detail {

// The rewarded-video cycle of the stand-in. Everything happens in Update, the SDK's slot in the
// input phase, so results and readiness changes reach the game at least one frame after its
// request, and the readiness query and event always agree:
//   request -> (next frame) not ready: false; else readiness drops and the video shows
//   -> it ends (granted, failed, closed, resolved) -> its result -> readiness returns after the
//   reload delay, never in the frame the video ended.
class RewardedVideos {
public:
    RewardedVideos(EVideoMode mode, bool ready, float reloadSeconds);

    [[nodiscard]] bool IsReady() const { return m_ready; }
    Event<bool>& ReadyChanged() { return m_readyChanged; }
    Event<bool>& PauseMusic() { return m_pauseMusic; }  // true while an overlay shows

    [[nodiscard]] VideoRequest Request(std::string placement, std::function<void(bool watched)> onResult);
    void SetReady(bool ready);  // at once, cancelling a pending reload; raises the event on a change
    void SetMode(EVideoMode mode) { m_mode = mode; }
    [[nodiscard]] EVideoMode Mode() const { return m_mode; }

    [[nodiscard]] std::optional<std::string> ShowingPlacement() const;
    [[nodiscard]] const RewardedVideoOverlay* Overlay() const;
    bool Resolve(bool watched);  // ends the video that shows; false when none does

    void Update();
    void Clear();  // shut down: nothing more is delivered

private:
    struct Pending {
        std::weak_ptr<VideoTicket> ticket;
        std::int64_t frame = 0;
    };
    struct Showing {
        std::weak_ptr<VideoTicket> ticket;
        std::string placement;
        std::optional<RewardedVideoOverlay> overlay;
    };
    struct Delivery {
        std::weak_ptr<VideoTicket> ticket;
        bool watched = false;
        std::int64_t dueFrame = 0;
    };

    void StartShows();
    void StartShow(const std::shared_ptr<VideoTicket>& ticket);
    void UpdateShowing();
    void EndShow(bool watched);
    void Schedule(const std::weak_ptr<VideoTicket>& ticket, bool watched);
    void Deliver();
    void Reload();
    void ChangeReady(bool ready);

    EVideoMode m_mode;
    bool m_ready;
    float m_reloadSeconds;
    bool m_updating = false;
    std::vector<Pending> m_requests;
    std::optional<Showing> m_showing;
    std::vector<Delivery> m_deliveries;
    std::optional<double> m_reloadAt;
    std::int64_t m_endFrame = 0;
    Event<bool> m_readyChanged;
    Event<bool> m_pauseMusic;
};

}  // namespace sdk::detail
