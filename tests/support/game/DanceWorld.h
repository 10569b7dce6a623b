#pragma once
#include "support/TestWorld.h"

#include <functional>
#include <memory>

class MiniDanceUI;
class MiniGame_Dance;

// The game started from its first scene on the shipped content and file preferences, launched on
// a rhythm dance level and played through the screen: the start button, then taps on the tap
// button at chosen scales of the closing circle.
class DanceWorld {
public:
    explicit DanceWorld(int level, bool rendering = false);
    ~DanceWorld();
    DanceWorld(const DanceWorld&) = delete;
    DanceWorld& operator=(const DanceWorld&) = delete;

    TestWorld& World() { return *m_world; }
    [[nodiscard]] static MiniGame_Dance& Game();
    [[nodiscard]] static MiniDanceUI& Screen();

    // Steps until the dance has set itself up and the loading screen is gone; false on timeout.
    bool StepUntilReady(int maxFrames = 900);
    // Taps the start button; false when it is not on the screen.
    bool PressStart();
    // Steps until a circle shows; false on timeout.
    bool StepUntilCircle(int maxFrames = 600);
    // Waits for a circle, lets it close to `scale` or below and taps the button then, so the tap is
    // judged at a scale in (scale - one frame's shrink, scale]; false when no circle came.
    bool TapCircleAt(float scale);
    // The scale that one frame of closing takes off the circle.
    [[nodiscard]] static float ShrinkPerFrame();
    // Answers the level end's popups the plain way and steps until `done`; false on timeout.
    bool AnswerLevelEndUntil(const std::function<bool()>& done, int maxFrames = 2400);

private:
    std::unique_ptr<TestWorld> m_world;
};
