#pragma once
#include "support/TestWorld.h"
#include "support/game/StickFinger.h"

#include "services/config/ConfigAssetEnums.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class BigShowLevel;
class BigShowModel;
class TempDir;
class Transform;

// The game started from its first scene on the shipped content and file preferences, launched on
// a staged ballet level and played through the screen: the start tap, the joystick walks to the
// floor marks and the handle drags of the poses.
class BigShowWorld {
public:
    explicit BigShowWorld(int level, bool rendering = false);
    // On a copy of the content whose show configuration `show` (the n of "BigShowConfigData_<n>")
    // is the JSON text `config`.
    BigShowWorld(int level, int show, const std::string& config);
    ~BigShowWorld();
    BigShowWorld(const BigShowWorld&) = delete;
    BigShowWorld& operator=(const BigShowWorld&) = delete;

    TestWorld& World() { return *m_world; }
    [[nodiscard]] static BigShowLevel& Level();
    [[nodiscard]] static BigShowModel& Performer();
    [[nodiscard]] static EBigShowType Stage();

    // Steps until the show waits at its start screen and the loading screen is gone.
    bool StepUntilStartScreen(int maxFrames = 900);
    // Taps the start button and steps until the show has moved on from its start.
    bool TapStart();
    // Holds the joystick pushed (by `deflection` of its reach) so that she walks along the floor
    // direction (x, z) for `frames` frames, or held still when the direction is zero; the finger
    // stays down until Release.
    void HoldStick(Vector2 floorDirection, int frames, float deflection = 1.f);
    void Release();
    // Walks her onto the current floor mark with joystick drags and steps until the walk has ended
    // and the next stage runs; false when she does not get there.
    bool WalkToMark();
    // Steps until the pose in play takes drags: the handles are shown and the thumbnail is back in
    // its corner; false on timeout.
    bool StepUntilHandlesShown(int maxFrames = 600);
    // Drags every handle of the performer onto the goal of the target pose, until the pose ends;
    // the number of handles left covered by others.
    std::size_t DragAllToGoals();
    // Poses her by handle drags until the pose ends (a full match), then steps until the next
    // stage runs; false when the pose does not end.
    bool PoseByDrags(int attempts = 3);
    // Steps until the stage of `type` runs; false on timeout.
    bool StepUntilStage(EBigShowType type, int maxFrames = 600);

private:
    [[nodiscard]] Vector2 StickCentre() const;

    std::unique_ptr<TempDir> m_content;
    std::unique_ptr<TestWorld> m_world;
    StickFinger m_finger;
};
