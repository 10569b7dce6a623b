#pragma once
#include "engine/math/MathTypes.h"

class Collider;

// Where a ray met a collider. The collider is valid for the current call only.
struct RaycastHit {
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;
    Collider* collider = nullptr;
};
