#pragma once
#include "engine/math/MathTypes.h"

class BuildContext;
class Joystick;
class RectTransform;
class Transform;

// The on-screen stick of the mini-games that walk or steer the dancer: a ring it rests in, a clear
// area that takes the press, and the knob.
class MiniGameJoystick {
public:
    struct Layout {
        Vector2 centre{0.f};
        float ringSize = 220.f;
        float knobSize = 96.f;
        float areaSize = 280.f;
        float knobRange = 80.f;
    };
    struct Parts {
        Joystick& joystick;
        RectTransform& ring;
    };

    static Parts Build(BuildContext& context, Transform& canvas, const Layout& layout);
};
