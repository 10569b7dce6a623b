#include "PoseScreensWorld.h"

#include "dancer/GameUI.h"
#include "dancer/LoseUI.h"
#include "dancer/ProgressUI.h"
#include "dancer/StartUI.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

// The pose level's screens drawn at 720 x 1280 over an empty stage, written to
// "screenshots/pose_screens_<step>.png": the start screen, play with two stars and the finish
// button, a one-star finish with Next and Retry, and the lose screen.
TEST(PoseScreensScreenshot, EachScreenDraws)
{
    PoseScreensWorld screens(2, true);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    TestWorld& world = screens.World();
    EXPECT_GT(SaveScreenshot(world, "pose_screens_start").colours, 3);

    screens.Start().GetGameObject().SetActive(false);
    screens.ShowHud();
    screens.MoveBarTo(0.7f);
    screens.Hud().OnShowFinishButton();
    world.Step();
    EXPECT_GT(SaveScreenshot(world, "pose_screens_play").colours, 6);

    screens.Hud().OnClickTapToFinish();
    screens.Hud().ShowFinishEffect(1, true);
    world.Step();
    EXPECT_GT(SaveScreenshot(world, "pose_screens_one_star").colours, 6);

    screens.Hud().GetGameObject().SetActive(false);
    screens.Lose().GetGameObject().SetActive(true);
    world.Step();
    EXPECT_GT(SaveScreenshot(world, "pose_screens_lose").colours, 3);
}
