#pragma once

class DanceScreen;
class TestWorld;
struct MiniDanceConfigData;

// Taps on a dance screen's closing circle, for every dance the game has.
namespace DanceTaps {

// Steps until a circle shows; false on timeout.
bool StepUntilCircle(TestWorld& world, const DanceScreen& screen, int maxFrames = 600);
// Waits for a circle, lets it close to `scale` or below and taps the button then, so the tap is
// judged at a scale in (scale - one frame's shrink, scale]; false when no circle came.
bool TapCircleAt(TestWorld& world, const DanceScreen& screen, float scale);
// The scale that one frame of closing takes off the circle.
[[nodiscard]] float ShrinkPerFrame(const MiniDanceConfigData& config);

}  // namespace DanceTaps
