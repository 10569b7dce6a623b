#pragma once
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

// Turns the object by `rot` times `speed` degrees a second (Euler angles, its own space).
class RotationXYZ : public Component {
public:
    Vector3 rot{0.f};
    float speed = 60.f;

    void Update() override;
};
