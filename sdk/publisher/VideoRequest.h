#pragma once
#include <functional>
#include <memory>
#include <string>

namespace sdk::detail {
// One rewarded-video request, shared between its VideoRequest and the SDK's queues.
struct VideoTicket {
    std::string placement;
    std::function<void(bool watched)> onResult;
};
}  // namespace sdk::detail

// The caller's hold on a rewarded video. Its result is delivered only while it is held: dropping
// (or cancelling) it closes the video if it is showing and drops the result, so a destroyed button
// is never called back.
class VideoRequest {
public:
    VideoRequest() = default;
    explicit VideoRequest(std::shared_ptr<sdk::detail::VideoTicket> ticket) : m_ticket(std::move(ticket)) {}
    VideoRequest(VideoRequest&&) noexcept = default;
    VideoRequest& operator=(VideoRequest&&) noexcept = default;
    VideoRequest(const VideoRequest&) = delete;
    VideoRequest& operator=(const VideoRequest&) = delete;

    // Held and not yet answered.
    [[nodiscard]] bool IsPending() const { return m_ticket && m_ticket->onResult != nullptr; }
    void Cancel() { m_ticket.reset(); }

private:
    std::shared_ptr<sdk::detail::VideoTicket> m_ticket;
};
