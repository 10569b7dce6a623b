#pragma once
#include "engine/input/RaycastResult.h"

#include <glm/vec2.hpp>

// What a pointer handler is told: the pointer, where it is and what it pressed. Positions are
// screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};
    glm::vec2 pressPosition{0.f};
    int clickCount = 0;
    bool dragging = false;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};
