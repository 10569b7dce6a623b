#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

// A breathing pulse: grows to MaxscaleRate times its rest scale and shrinks back, once on its first
// frame and, with `loop`, again every turnTime seconds after each pulse.
class ScaleIdleEffect : public Component {
public:
    bool loop = false;
    float turnTime = 1.f;
    float onceTime = 1.f;
    float timeRate = 0.5f;
    float MaxscaleRate = 1.15f;
    AnimationCurve inCurve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    AnimationCurve outCurve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

    void Start() override;
    void Update() override;

private:
    void PlayPulse();

    Vector3 currentLocalscale{1.f};
    bool animLock = false;
    float timer = 0.f;
};
