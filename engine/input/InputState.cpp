/*
 * Folds raw events into the touch list and key flags that the rest of the frame reads. BeginFrame
 * comes first and retires the previous frame's phases and key edges; Apply then runs once per
 * event. A touch starts as Began, becomes Moved or Stationary, and stays listed as Ended for one
 * frame so that its release can be seen. Held keys persist across frames, unlike the down and up
 * flags.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine::detail {

void InputState::BeginFrame()
{
    // This has to precede the frame's events: an ended touch left in the list would make a new
    // press of the same id look like a repeat.
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == ETouchPhase::Ended || t.phase == ETouchPhase::Canceled; });
    for (Touch& touch : m_touches) {
        touch.phase = ETouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.f);
    }
    // m_held is left alone, so a key stays held until its KeyUp is applied.
    m_down.fill(false);
    m_up.fill(false);
    m_consumed.fill(false);
}

Touch* InputState::FindTouchMutable(int fingerId)
{
    auto it = std::find_if(m_touches.begin(), m_touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it != m_touches.end() ? &*it : nullptr;
}

const Touch* InputState::FindTouch(int fingerId) const { return const_cast<InputState*>(this)->FindTouchMutable(fingerId); }

bool InputState::IsIgnored(int fingerId) const
{
    return std::find(m_ignored.begin(), m_ignored.end(), fingerId) != m_ignored.end();
}

void InputState::Apply(const InputEvent& event)
{
    using EKind = InputEvent::EKind;
    switch (event.kind) {
    case EKind::PointerDown: {
        if (FindTouchMutable(event.pointerId) != nullptr || IsIgnored(event.pointerId)) {
            return;  // already down: a repeated press is not a new touch
        }
        // The extra pointer stays ignored until it is lifted, even if the first one goes up
        // earlier; its moves find no touch and do nothing.
        if (!m_multiTouch && !m_touches.empty()) {
            m_ignored.push_back(event.pointerId);
            return;
        }
        m_touches.push_back({event.pointerId, event.position, glm::vec2(0.f), ETouchPhase::Began});
        m_lastPosition = event.position;
        return;
    }
    case EKind::PointerMove: {
        Touch* touch = FindTouchMutable(event.pointerId);
        if (touch == nullptr || touch->phase == ETouchPhase::Ended) {
            return;
        }
        // Deltas add up within a frame: moves from x = 10 to 14 and then 20 give 4 + 6 = 10.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        // A move in the same frame as the press keeps Began, otherwise readers of the phase would
        // miss the press.
        if (touch->phase != ETouchPhase::Began) {
            touch->phase = ETouchPhase::Moved;
        }
        m_lastPosition = event.position;
        return;
    }
    case EKind::PointerUp: {
        std::erase(m_ignored, event.pointerId);
        Touch* touch = FindTouchMutable(event.pointerId);
        if (touch == nullptr) {
            return;
        }
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = ETouchPhase::Ended;
        m_lastPosition = event.position;
        return;
    }
    case EKind::KeyDown:
        // An edge is raised only on a real change, so a second KeyDown for a held key does not
        // count as a new press.
        if (!m_held[Index(event.key)]) {
            m_down[Index(event.key)] = true;
        }
        m_held[Index(event.key)] = true;
        return;
    case EKind::KeyUp:
        if (m_held[Index(event.key)]) {
            m_up[Index(event.key)] = true;
        }
        m_held[Index(event.key)] = false;
        return;
    case EKind::Focus:
    case EKind::Pause:
        return;  // delivered to components by the input system
    }
}

}  // namespace engine::detail
