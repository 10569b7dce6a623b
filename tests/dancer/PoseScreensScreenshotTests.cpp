#include "PoseScreensWorld.h"

#include "dancer/GameUI.h"
#include "dancer/LoseUI.h"
#include "dancer/ProgressUI.h"
#include "dancer/StartUI.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Element {
    const char* name;
    GameObject* object;
    float minShare;  // of its rectangle that it draws: boxes fill theirs, texts a part of theirs
};

void ExpectEachDrawn(TestWorld& world, const std::string& screen, const std::vector<Element>& elements)
{
    const Screenshot shot = SaveScreenshot(world, screen);
    for (const Element& e : elements) {
        ASSERT_NE(e.object, nullptr) << screen << ": " << e.name;
        EXPECT_GT(ShareDrawnBy(world, *e.object), e.minShare) << screen << ": " << e.name << " in " << shot.file;
    }
}
}  // namespace

// The pose level's screens drawn at 720 x 1280 over an empty stage, written to
// "screenshots/pose_screens_<step>.png": the start screen, play with two stars and the finish
// button, a one-star finish with Next and Retry, and the lose screen. Each shows its parts where
// they stand: hiding one changes its rectangle.
TEST(PoseScreensScreenshot, EachScreenDrawsItsPartsWhereTheyStand)
{
    PoseScreensWorld screens(2, true);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    TestWorld& world = screens.World();
    Transform* startText = screens.Start().GetTransform().Find("TapToStart/Text");
    ExpectEachDrawn(world, "pose_screens_start", {{"TAP TO START", startText != nullptr ? &startText->GetGameObject() : nullptr, 0.05f}});

    screens.Start().GetGameObject().SetActive(false);
    screens.ShowHud();
    screens.MoveBarTo(0.7f);
    screens.Hud().OnShowFinishButton();
    world.Step();
    ExpectEachDrawn(world, "pose_screens_play",
                    {{"finish button", &screens.Hud().m_tapToFinish->GetGameObject(), 0.5f},
                     {"bar fill", &screens.Progress().m_progress->GetGameObject(), 0.3f}});

    screens.Hud().OnClickTapToFinish();
    screens.Hud().ShowFinishEffect(1, true);
    world.Step();
    ExpectEachDrawn(world, "pose_screens_one_star",
                    {{"next button", &screens.Hud().m_nextButton->GetGameObject(), 0.5f},
                     {"retry button", &screens.Hud().m_retryButton->GetGameObject(), 0.5f}});

    screens.Hud().GetGameObject().SetActive(false);
    screens.Lose().GetGameObject().SetActive(true);
    world.Step();
    ExpectEachDrawn(world, "pose_screens_lose", {{"try again button", &screens.Lose().m_startButton->GetGameObject(), 0.5f}});
}
