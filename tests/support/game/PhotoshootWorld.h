#pragma once
#include "minigames/photoshoot/MiniGame_Photoshoot.h"
#include "support/TestWorld.h"

#include <functional>
#include <memory>

class Button;
class MiniPhotoshootUI;
class PhotoshootDecorateItem;
class PhotoshootPoseItem;

// The game started from its first scene on the shipped content and file preferences, launched on
// the first photoshoot level with its storyline card and the dressing room's guide seen, and played
// through its panels with taps on their cells and buttons.
class PhotoshootWorld {
public:
    static constexpr int Level = 9;  // the first photoshoot, for Giselle

    explicit PhotoshootWorld(bool rendering = false, const std::function<void()>& beforeLaunch = {});
    ~PhotoshootWorld();
    PhotoshootWorld(const PhotoshootWorld&) = delete;
    PhotoshootWorld& operator=(const PhotoshootWorld&) = delete;

    TestWorld& World() { return *m_world; }
    [[nodiscard]] static MiniGame_Photoshoot& Game();
    [[nodiscard]] static MiniPhotoshootUI& Screen();

    // Steps until the shoe step shows its list; false on timeout.
    bool StepUntilReady(int maxFrames = 1200);
    bool StepUntilStep(MiniGame_Photoshoot::Step step, int maxFrames = 600);
    // The shown cell of entry `index` of the dress list on the panel; none when it is not shown.
    [[nodiscard]] static PhotoshootDecorateItem* DressCell(int index);
    [[nodiscard]] static PhotoshootPoseItem* PoseCell(int index);
    // Taps it on the screen; false (and a test failure) when it is not there.
    bool TapDressCell(int index);
    bool TapPoseCell(int index);
    bool Tap(const Button* button);
    // The dress panel's forward button, then steps until `next` begins.
    bool Next(MiniGame_Photoshoot::Step next);
    // From the shoe step to the pose step, tapping entry `index` of every list on the way.
    bool DressAll(int index);
    // After a shot: waits for the poster's keep button, taps it and steps until the poster step.
    bool KeepPhoto(int maxFrames = 900);
    // After the keep: refuses the reward offer when one comes and steps until the next level has
    // started; false on timeout.
    bool RefuseOfferUntilNextLevel(int maxFrames = 900);

private:
    bool TapCell(const Button* button, const char* panel, int index);

    std::unique_ptr<TestWorld> m_world;
};
