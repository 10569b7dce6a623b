#pragma once
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <vector>

namespace engine::detail {

// The polled input of the current frame: touches with their phases and the keys.
class InputState {
public:
    // Drops the touches that ended, turns the rest stationary and clears this frame's key edges.
    void BeginFrame();
    void Apply(const InputEvent& event);

    [[nodiscard]] const std::vector<Touch>& Touches() const { return m_touches; }
    [[nodiscard]] const Touch* FindTouch(int fingerId) const;
    [[nodiscard]] glm::vec2 LastPointerPosition() const { return m_lastPosition; }

    [[nodiscard]] bool GetKey(EKeyCode key) const { return m_held[Index(key)]; }
    [[nodiscard]] bool GetKeyDown(EKeyCode key) const { return m_down[Index(key)] && !m_consumed[Index(key)]; }
    [[nodiscard]] bool GetKeyUp(EKeyCode key) const { return m_up[Index(key)]; }
    void ConsumeKeyDown(EKeyCode key) { m_consumed[Index(key)] = true; }

    void SetMultiTouchEnabled(bool enabled) { m_multiTouch = enabled; }
    [[nodiscard]] bool IsMultiTouchEnabled() const { return m_multiTouch; }

private:
    static std::size_t Index(EKeyCode key) { return static_cast<std::size_t>(key); }
    Touch* FindTouchMutable(int fingerId);
    [[nodiscard]] bool IsIgnored(int fingerId) const;

    std::vector<Touch> m_touches;
    std::vector<int> m_ignored;  // pointers pressed while multi-touch was off and another was down
    glm::vec2 m_lastPosition{0.f};
    std::array<bool, KeyCodeCount> m_held{};
    std::array<bool, KeyCodeCount> m_down{};
    std::array<bool, KeyCodeCount> m_up{};
    std::array<bool, KeyCodeCount> m_consumed{};
    bool m_multiTouch = true;
};

}  // namespace engine::detail
