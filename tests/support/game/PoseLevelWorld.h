#pragma once
#include "support/TestWorld.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IKRootBase;
class PoseLevel;

// The game started from its first scene on the shipped content, on file preferences, with its pose
// levels played through the screen: taps on the screens' buttons and pointer drags of the handles
// to goals read from the target pose and projected through the main camera.
class PoseLevelWorld {
public:
    // A fresh install; a level above 1 is stored and the game launched again on it.
    explicit PoseLevelWorld(int level = 1, bool rendering = false);
    ~PoseLevelWorld();
    PoseLevelWorld(const PoseLevelWorld&) = delete;
    PoseLevelWorld& operator=(const PoseLevelWorld&) = delete;

    TestWorld& World() { return *m_world; }
    [[nodiscard]] static PoseLevel* Level();

    // Steps until a pose level is built and shows its start button; false on timeout.
    bool StepUntilStartScreen(int maxFrames = 900);
    // Taps the start button and steps until the heads-up display is up.
    void TapStart();
    // Steps until the pose in play takes drags (its handles are shown); false on timeout.
    bool StepUntilHandlesShown(int maxFrames = 600);

    // The targets the player may drag now, the pelvis first: it carries the goals of the others.
    [[nodiscard]] static std::vector<IKRootBase*> DraggableTargets();
    // Where the target's goal shows on the screen, and where its handle is.
    [[nodiscard]] static Vector2 GoalOnScreen(const IKRootBase& target);
    [[nodiscard]] static Vector2 HandleOnScreen(const IKRootBase& target);
    // A point of the handle where no other handle covers it; none when it is covered everywhere.
    [[nodiscard]] static std::optional<Vector2> PressPointOf(const IKRootBase& target);
    // Drags the handle through the pointer from where it is to the screen point, in steps.
    void DragHandle(const IKRootBase& target, Vector2 to, int frames = 12);
    // Drags every draggable handle onto its goal.
    void DragAllToGoals();
    // Presses the pointer on the object's screen point and releases it; fails the test when the
    // object is not on the screen.
    void TapObject(const GameObject& object);

    // Answers the level end the plain way: the multiplier panel's "no thanks", the storyline card,
    // the board's next, the unlock popup's "later". Steps until `done`; false on timeout.
    bool AnswerLevelEndUntil(const std::function<bool()>& done, int maxFrames = 3600);
    // Plays the level in play to three stars on every pose and through its end to the next level's
    // start screen; false on the first step that does not happen.
    bool WinLevelWithThreeStars();

private:
    std::unique_ptr<TestWorld> m_world;
};
