#pragma once
#include "engine/math/MathTypes.h"

// A half-line; the direction is kept as given (not normalised), so GetPoint(t) is origin + t * direction.
struct Ray {
    Vector3 origin{0.0f, 0.0f, 0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
