#pragma once
#include "support/TestWorld.h"
#include "support/game/StickFinger.h"

#include <functional>
#include <memory>

class MiniGame_Rotate;

// The game started from its first scene on the shipped content and file preferences, launched on
// a pirouette level and played through the screen: a tap to start, then presses and drags of the
// joystick that steer the dancer onto the marks.
class RotateWorld {
public:
    explicit RotateWorld(int level, bool rendering = false);
    ~RotateWorld();
    RotateWorld(const RotateWorld&) = delete;
    RotateWorld& operator=(const RotateWorld&) = delete;

    TestWorld& World() { return *m_world; }
    [[nodiscard]] static MiniGame_Rotate& Game();

    // Steps until the pirouette has set itself up and the loading screen is gone; false on timeout.
    bool StepUntilReady(int maxFrames = 900);
    // The first touch, away from the joystick, and the wait until she turns; false on timeout.
    bool StartSpinning();
    // Holds the joystick pushed in a world direction on the floor (x, z) for `frames` frames, or
    // held still when the direction is zero; the finger stays down until Release.
    void HoldStick(Vector2 floorDirection, int frames);
    void Release();
    // Steers her onto the mark in play and waits on it until the hit test counts it; false when she
    // does not get there.
    bool SteerOntoMark();
    // About how many held frames the way to the mark in play takes.
    [[nodiscard]] static int FramesToMark();
    // Answers the level end's popups the plain way (the board's next, the reward's no thanks) and
    // steps until `done`; false on timeout.
    bool AnswerLevelEndUntil(const std::function<bool()>& done, int maxFrames = 1800);

private:
    [[nodiscard]] Vector2 StickCentre() const;

    std::unique_ptr<TestWorld> m_world;
    StickFinger m_finger;
};
