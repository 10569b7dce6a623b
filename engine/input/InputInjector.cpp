/*
 * Builds gestures from single events and hands them out at a pace that polling code can observe.
 * The public calls only append to m_queue, and TakeFrameEvents later removes at most one event per
 * channel. Longer gestures therefore play out over several frames, while different pointers and
 * keys advance side by side.
 */
#include "engine/input/InputInjector.h"

#include "engine/input/InputSystem.h"

#include <algorithm>

using engine::detail::InputEvent;
using EKind = InputEvent::EKind;

namespace {

// Events of one channel apply in order, one per frame.
int ChannelOf(const InputEvent& event)
{
    switch (event.kind) {
    case EKind::PointerDown:
    case EKind::PointerMove:
    case EKind::PointerUp:
        return event.pointerId;
    case EKind::KeyDown:
    case EKind::KeyUp:
        // Keys take channels from -1 downwards, Escape (0) giving -1 and F12 (3) giving -4, so
        // they do not meet pointer ids of zero or more.
        return -1 - static_cast<int>(event.key);
    case EKind::Focus:
        return -1000;
    case EKind::Pause:
        return -1001;
    }
    return 0;
}

}  // namespace

InputInjector& InputInjector::Current() { return engine::detail::InputSystem::Current().Injector(); }

void InputInjector::PointerDown(int pointerId, glm::vec2 position)
{
    Enqueue({EKind::PointerDown, pointerId, position});
}

void InputInjector::PointerMove(int pointerId, glm::vec2 position)
{
    Enqueue({EKind::PointerMove, pointerId, position});
}

void InputInjector::PointerUp(int pointerId, glm::vec2 position) { Enqueue({EKind::PointerUp, pointerId, position}); }

void InputInjector::Tap(glm::vec2 position, int pointerId)
{
    PointerDown(pointerId, position);
    PointerUp(pointerId, position);
}

void InputInjector::Drag(glm::vec2 from, glm::vec2 to, int frames, int pointerId)
{
    PointerDown(pointerId, from);
    // A count of zero or less still makes one move, so the pointer reaches `to` before it is
    // lifted. From x = 0 to 100 in 4 frames, the moves land on 25, 50, 75 and 100.
    const int steps = std::max(frames, 1);
    for (int i = 1; i <= steps; ++i) {
        PointerMove(pointerId, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    PointerUp(pointerId, to);
}

void InputInjector::KeyDown(EKeyCode key) { Enqueue({EKind::KeyDown, 0, glm::vec2(0.f), key}); }
void InputInjector::KeyUp(EKeyCode key) { Enqueue({EKind::KeyUp, 0, glm::vec2(0.f), key}); }

void InputInjector::PressKey(EKeyCode key)
{
    KeyDown(key);
    KeyUp(key);
}

void InputInjector::Focus(bool hasFocus) { Enqueue({EKind::Focus, 0, glm::vec2(0.f), EKeyCode::Escape, hasFocus}); }
void InputInjector::Pause(bool paused) { Enqueue({EKind::Pause, 0, glm::vec2(0.f), EKeyCode::Escape, paused}); }

std::vector<InputEvent> InputInjector::TakeFrameEvents()
{
    std::vector<InputEvent> taken;
    std::vector<int> usedChannels;
    std::deque<InputEvent> kept;
    for (const InputEvent& event : m_queue) {
        const int channel = ChannelOf(event);
        // A channel that was already served keeps its later events in their old order. With down
        // 0, up 0, down 1 queued, this frame takes both downs and the next takes up 0.
        if (std::find(usedChannels.begin(), usedChannels.end(), channel) != usedChannels.end()) {
            kept.push_back(event);
            continue;
        }
        usedChannels.push_back(channel);
        taken.push_back(event);
    }
    // The queue is settled before the caller applies anything, so events enqueued during delivery
    // line up behind the kept ones.
    m_queue = std::move(kept);
    return taken;
}
