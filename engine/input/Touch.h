#pragma once
#include <glm/vec2.hpp>

enum class ETouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One pointer as the frame sees it; positions in screen pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 deltaPosition{0.f};
    ETouchPhase phase = ETouchPhase::Began;
};
