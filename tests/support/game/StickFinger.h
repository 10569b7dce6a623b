#pragma once
#include "support/TestWorld.h"

// A finger on an on-screen stick, as the mini-games that walk or steer the dancer are played: the
// press at the stick's centre, then a push of `reach` towards a direction; the finger stays down
// until released.
class StickFinger {
public:
    // Pushes the stick so that she moves along the floor direction (x, z), or holds it still when
    // the direction is zero, for `frames` frames. The cameras of these games look up the stage, so
    // the stick's right moves her to the world's -x and its up moves her upstage, to -z.
    void Hold(TestWorld& world, Vector2 centre, float reach, Vector2 floorDirection, int frames);
    void Release(TestWorld& world);
    [[nodiscard]] bool IsHeld() const { return m_held; }

private:
    bool m_held = false;
    Vector2 m_finger{0.f};
};
