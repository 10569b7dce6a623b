#pragma once
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

// Moves the object along a (flattened) sine on each axis, evaluated after every update of the
// frame. Interface elements move their anchored position, others their local position.
class SinMove : public Component {
public:
    Vector3 amount{0.f};
    Vector3 speed{1.f};
    Vector3 offset{0.f};
    Vector3 factorOffset{0.f};
    Vector3 valueOffset{0.f};
    float timeOffset = 0.f;
    bool randomStartTime = false;
    bool rotateMove = false;
    bool addToCurrentPosition = false;
    int flatness = 2;  // 0: a plain sine; higher values square the wave, still peaking at +-1

    static inline float globalTimeScale = 1.f;
    static inline float globalTimeOffset = 0.f;

    void OnEnable() override;
    void LateUpdate() override;

    // One axis of the wave at phase `x`.
    [[nodiscard]] static float Wave(float x, int flatness);

private:
    void Evaluate();
    [[nodiscard]] Vector3 CurrentPosition() const;
    void Place(const Vector3& position);

    Vector3 startPos{0.f};
    bool firstEnable = true;
};
