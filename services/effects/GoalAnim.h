#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

// Pulses the object between minScale and 1 while it is enabled: each half of a cycle of `time`
// seconds scales with in-out quadratic easing and then holds.
class GoalAnim : public Component {
public:
    float minScale = 0.8f;
    float time = 1.f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Pulse();

    float initPosY = 0.f;
};
