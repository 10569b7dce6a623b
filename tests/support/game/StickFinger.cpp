/*
 * Drives pointer 0 as one finger on the stick: Hold presses only when the finger is up, so
 * repeated calls steer without letting go, until Release.
 */
#include "support/game/StickFinger.h"

#include "engine/input/InputInjector.h"

#include <cmath>

void StickFinger::Hold(TestWorld& world, Vector2 centre, float reach, Vector2 floorDirection, int frames)
{
    InputInjector& input = world.Input();
    if (!m_held) {
        input.PointerDown(0, centre);
        m_held = true;
        m_finger = centre;
    }
    const float length = std::hypot(floorDirection.x, floorDirection.y);
    if (length > 0.f) {
        // Both axes are flipped and the length is made 1, so only the direction counts: (3, 4)
        // becomes (-0.6, -0.8).
        const Vector2 stick = Vector2(-floorDirection.x, -floorDirection.y) / length;
        m_finger = centre + stick * reach;
        input.PointerMove(0, centre + stick * (reach * 0.5f));  // past the drag threshold first
        input.PointerMove(0, m_finger);
    }
    world.Step(frames);
}

void StickFinger::Release(TestWorld& world)
{
    if (!m_held) {
        return;
    }
    // Lifts the finger where it last was, so the release adds no jump.
    world.Input().PointerUp(0, m_finger);
    m_held = false;
    world.Step();
}
