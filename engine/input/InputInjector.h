#pragma once
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

#include <glm/vec2.hpp>

#include <deque>
#include <vector>

// Queues input for tests, scripted runs and the window. The queue is applied in the input phase,
// at most one event per pointer (and per key, focus and pause) each frame, so a press and its
// release are seen in separate frames and a drag moves once per frame.
class InputInjector {
public:
    static InputInjector& Current();

    void PointerDown(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    void Tap(glm::vec2 position, int pointerId = 0);  // down, then up the next frame
    // Down at `from`, `frames` moves evenly towards `to` (the last one reaches it), then up.
    void Drag(glm::vec2 from, glm::vec2 to, int frames, int pointerId = 0);
    void KeyDown(EKeyCode key);
    void KeyUp(EKeyCode key);
    void PressKey(EKeyCode key);  // down, then up the next frame
    void Focus(bool hasFocus);
    void Pause(bool paused);

    [[nodiscard]] bool IsIdle() const { return m_queue.empty(); }

    void Enqueue(const engine::detail::InputEvent& event) { m_queue.push_back(event); }
    // This frame's events, in queue order; the rest stay queued.
    [[nodiscard]] std::vector<engine::detail::InputEvent> TakeFrameEvents();

private:
    std::deque<engine::detail::InputEvent> m_queue;
};
