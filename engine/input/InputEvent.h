#pragma once
#include "engine/input/KeyCode.h"

#include <glm/vec2.hpp>

namespace engine::detail {

// One raw input event from the window or the injector, applied in the input phase.
struct InputEvent {
    enum class EKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Focus, Pause };
    EKind kind = EKind::PointerDown;
    int pointerId = 0;
    glm::vec2 position{0.f};
    EKeyCode key = EKeyCode::Escape;
    bool flag = false;  // Focus: has focus; Pause: paused
};

}  // namespace engine::detail
