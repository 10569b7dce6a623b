#pragma once
#include "minigames/makeshoe/eShoeAnim.h"
#include "support/TestWorld.h"

#include <functional>
#include <memory>

class MiniGame_MakeShoe;
class MiniMakeShoeUI;

// The game started from its first scene on the shipped content and file preferences, launched on
// a pointe-shoe level and played through its screen: taps on the item menu and the confirm
// button, and presses and lifts of a finger on the workshop for the hold steps.
class MakeShoeWorld {
public:
    explicit MakeShoeWorld(int level, bool rendering = false);
    ~MakeShoeWorld();
    MakeShoeWorld(const MakeShoeWorld&) = delete;
    MakeShoeWorld& operator=(const MakeShoeWorld&) = delete;

    TestWorld& World() { return *m_world; }
    [[nodiscard]] static MiniGame_MakeShoe& Game();
    [[nodiscard]] static MiniMakeShoeUI& Screen();

    // Steps until the shoe choice shows its menu; false on timeout.
    bool StepUntilChoosing(int maxFrames = 900);
    // Taps tile `index` of the item menu, then the confirm button once it shows; false when either
    // is not on the screen.
    bool Choose(int index);
    // Steps until the hold step in play takes the finger; false on timeout.
    bool StepUntilInputEnabled(int maxFrames = 600);
    // The finger goes down (or up) on the workshop, away from every button; delivered next frame.
    void Press();
    void Lift();
    [[nodiscard]] bool IsHeld() const { return m_held; }
    // Presses and holds until the step's progress is full; returns the frames that added progress,
    // or -1 when it is not full within `maxFrames`.
    int HoldUntilComplete(int maxFrames = 400);
    // Waits for the hold of `step` and holds it to full in one go; false when it does not come or
    // does not fill.
    bool HoldNext(eShoeAnim step);
    // Plays from the shoe choice (the first tile of every menu, every hold in one go) until the hold
    // step `last` takes the finger; false when a step does not come.
    bool PlayUntilHoldOf(eShoeAnim last);
    // Plays from the shoe choice through the sewing: the first tile of every menu, every hold in
    // one go; false when a step does not come.
    bool PlayToFinalShow();
    // Answers the level end's popups the plain way and steps until `done`; false on timeout.
    bool AnswerLevelEndUntil(const std::function<bool()>& done, int maxFrames = 1800);

private:
    std::unique_ptr<TestWorld> m_world;
    bool m_held = false;
};
