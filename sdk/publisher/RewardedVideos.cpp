/*
 * Takes rewarded videos from request to result without playing any. Request queues a ticket;
 * Update then starts due requests, advances or ends the showing video, delivers results and
 * restores readiness, in that order. The lists hold weak references, so a ticket its holder has
 * released is skipped and its callback is not run. Resolve may end a video between updates, and
 * its result then waits for the next frame.
 */
#include "sdk/publisher/RewardedVideos.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace sdk::detail {

RewardedVideos::RewardedVideos(EVideoMode mode, bool ready, float reloadSeconds)
    : m_mode(mode), m_ready(ready), m_reloadSeconds(reloadSeconds)
{
}

VideoRequest RewardedVideos::Request(std::string placement, std::function<void(bool)> onResult)
{
    auto ticket = std::make_shared<VideoTicket>(VideoTicket{std::move(placement), std::move(onResult)});
    m_requests.push_back({ticket, Time::FrameCount()});
    return VideoRequest(std::move(ticket));
}

void RewardedVideos::SetReady(bool ready)
{
    m_reloadAt.reset();
    ChangeReady(ready);
}

void RewardedVideos::ChangeReady(bool ready)
{
    if (ready == m_ready) {
        return;
    }
    // Stored before the event is raised, so a listener that asks IsReady gets the value it was
    // told.
    m_ready = ready;
    m_readyChanged.Invoke(ready);
}

std::optional<std::string> RewardedVideos::ShowingPlacement() const
{
    return m_showing ? std::optional<std::string>(m_showing->placement) : std::nullopt;
}

const RewardedVideoOverlay* RewardedVideos::Overlay() const
{
    return m_showing && m_showing->overlay ? &*m_showing->overlay : nullptr;
}

bool RewardedVideos::Resolve(bool watched)
{
    if (!m_showing) {
        return false;
    }
    EndShow(watched);
    return true;
}

void RewardedVideos::Update()
{
    m_updating = true;
    StartShows();
    UpdateShowing();
    Deliver();
    Reload();
    m_updating = false;
}

void RewardedVideos::Clear()
{
    m_requests.clear();
    m_showing.reset();
    m_deliveries.clear();
    m_reloadAt.reset();
}

// Requests of earlier frames only: one made during this frame's input handling waits for the next.
void RewardedVideos::StartShows()
{
    const std::int64_t frame = Time::FrameCount();
    std::vector<Pending> due;
    // Due requests are copied out first: starting one raises events, and a listener that calls
    // Request would otherwise grow the vector while it is being walked.
    std::erase_if(m_requests, [&](const Pending& p) {
        if (p.frame >= frame) {
            return false;
        }
        due.push_back(p);
        return true;
    });
    for (const Pending& pending : due) {
        const auto ticket = pending.ticket.lock();
        if (!ticket) {
            continue;  // dropped before it started
        }
        // Of two requests due together the first can show and the second gets false, since
        // StartShow has already lowered readiness, even if a Grant video is over by then.
        if (m_showing || !m_ready) {
            Log::Info("PublisherSdk->ShowRewardedVideo: no video ready for " + ticket->placement);
            Schedule(ticket, false);
            continue;
        }
        StartShow(ticket);
    }
}

void RewardedVideos::StartShow(const std::shared_ptr<VideoTicket>& ticket)
{
    m_showing = Showing{ticket, ticket->placement, std::nullopt};
    ChangeReady(false);
    switch (m_mode) {
    case EVideoMode::Ask:
        m_showing->overlay.emplace(ticket->placement, Time::RealtimeSinceStartup());
        m_pauseMusic.Invoke(true);
        break;
    case EVideoMode::Grant:
    case EVideoMode::Fail:
        // Ends within this Update, so Deliver sends the result in the same pass: requested in
        // frame 10, answered in frame 11.
        EndShow(m_mode == EVideoMode::Grant);
        break;
    case EVideoMode::Manual:
        break;
    }
}

void RewardedVideos::UpdateShowing()
{
    if (!m_showing) {
        return;
    }
    // The ticket is gone, so Deliver will find nobody to call; EndShow still runs to resume the
    // music and start the reload delay.
    if (m_showing->ticket.expired()) {
        Log::Info("PublisherSdk->ShowRewardedVideo: " + m_showing->placement + " was dropped by its caller");
        EndShow(false);
        return;
    }
    if (m_showing->overlay) {
        m_showing->overlay->Advance(Time::RealtimeSinceStartup());
        if (m_showing->overlay->IsFilled()) {
            EndShow(true);
        }
    }
}

void RewardedVideos::EndShow(bool watched)
{
    // The video is taken out of m_showing before events fire, so a listener already sees that
    // nothing is showing.
    Showing showing = std::move(*m_showing);
    m_showing.reset();
    Log::Info("PublisherSdk->ShowRewardedVideo: " + showing.placement + (watched ? " watched" : " not watched"));
    if (showing.overlay) {
        m_pauseMusic.Invoke(false);
    }
    Schedule(showing.ticket, watched);
    m_reloadAt = Time::RealtimeSinceStartup() + m_reloadSeconds;
    m_endFrame = Time::FrameCount();
}

// A result made while the SDK runs its input-phase slot goes out in that slot; one made by game
// code or a test (a Close tap, a script) goes out in the next frame's.
void RewardedVideos::Schedule(const std::weak_ptr<VideoTicket>& ticket, bool watched)
{
    // In frame 20 a result made inside Update is due in 20, one made outside it in 21.
    m_deliveries.push_back({ticket, watched, Time::FrameCount() + (m_updating ? 0 : 1)});
}

void RewardedVideos::Deliver()
{
    const std::int64_t frame = Time::FrameCount();
    std::vector<Delivery> due;
    std::erase_if(m_deliveries, [&](const Delivery& d) {
        if (d.dueFrame > frame) {
            return false;
        }
        due.push_back(d);
        return true;
    });
    for (const Delivery& delivery : due) {
        const auto ticket = delivery.ticket.lock();
        if (!ticket || !ticket->onResult) {
            continue;
        }
        // Emptying the ticket before the call makes the callback run at most once.
        const auto onResult = std::move(ticket->onResult);
        ticket->onResult = nullptr;
        try {
            onResult(delivery.watched);
        } catch (const std::exception& ex) {
            Log::Error(std::string("PublisherSdk->ShowRewardedVideo: the result callback threw: ") + ex.what());
        }
    }
}

void RewardedVideos::Reload()
{
    // With a delay of 0 the time test passes at once, so the frame test holds readiness back:
    // after a video ended in frame 11 it returns in frame 12 at the earliest.
    if (!m_reloadAt || m_showing || Time::FrameCount() <= m_endFrame || Time::RealtimeSinceStartup() < *m_reloadAt) {
        return;
    }
    m_reloadAt.reset();
    ChangeReady(true);
}

}  // namespace sdk::detail
