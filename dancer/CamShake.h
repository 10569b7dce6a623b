#pragma once
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

// A tiny shake of a camera while the screen is held: three quick moves about its rest position.
class CamShake : public Component {
public:
    void Update() override;

    [[nodiscard]] bool IsShaking() const { return animLock; }

    Vector3 currentPos{0.f, 0.f, 0.f};   // the rest position
    bool canMove = false;

private:
    Routine Shake();

    bool animLock = false;
};
