#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/bigshow/BigShowArrow.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "minigames/bigshow/BigShowCamera.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowMoveState.h"
#include "minigames/bigshow/BigShowMoveUI.h"
#include "minigames/bigshow/BigShowPoseState.h"
#include "minigames/bigshow/BigShowPoseUI.h"
#include "minigames/bigshow/BigShowStartUI.h"
#include "sdk/joystick/Joystick.h"
#include "support/game/BigShowWorld.h"
#include "support/game/ScreenBox.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct Ballet {
    int level;
    const char* file;
};
const std::vector<Ballet> Ballets{{10, "bigshow_giselle_walk"},
                                  {20, "bigshow_swanlake_walk"},
                                  {30, "bigshow_romeo_walk"},
                                  {40, "bigshow_nutcracker_walk"},
                                  {50, "bigshow_cinderella_walk"}};

Camera& StageCamera(EBigShowType type) { return *BigShowCamera::FindStageCamera(BigShowWorld::Level().GetRootByShowType(type)); }
}  // namespace

// Each ballet half way to its first mark, the finger on the joystick: she stands clear of the
// joystick, large enough to read, and the floor marker she walks to is on the screen.
TEST(BigShowScreenshot, EveryBalletMidWalk)
{
    for (const Ballet& ballet : Ballets) {
        SCOPED_TRACE(ballet.file);
        BigShowWorld show(ballet.level, true);
        if (RenderDevice::Current() == nullptr) {
            GTEST_SKIP() << "no OpenGL context";
        }
        ASSERT_TRUE(show.StepUntilStartScreen());
        ASSERT_TRUE(show.TapStart());
        const Vector3 mark = BigShowWorld::Level().GetGoal()->GetPosition();
        const Vector3 from = BigShowWorld::Performer().GetTransform().GetPosition();
        show.HoldStick(Vector2(mark.x - from.x, mark.z - from.z), 90);
        ASSERT_EQ(BigShowWorld::Stage(), EBigShowType::Move);

        const Texture2D shown = show.World().RenderScreen();
        SaveScreenshot(show.World(), ballet.file);
        const Camera& camera = StageCamera(EBigShowType::Move);
        const ScreenBox dancer = DancerOnScreen(BigShowWorld::Performer().GetTransform(), camera);
        const BigShowMoveUI& screen =
            *BigShowWorld::Level().GetRootByShowType(EBigShowType::Move)->GetComponentInChildren<BigShowMoveUI>(true);
        const ScreenBox joystick = RectOnScreen(*screen.joystick->GetGameObject().GetRectTransform());
        EXPECT_FALSE(dancer.Overlaps(joystick)) << "dancer " << dancer << ", joystick " << joystick;
        EXPECT_GT(dancer.max.y - dancer.min.y, 250.f) << "she is large enough to read";
        const Vector3 marker = camera.WorldToScreenPoint(mark);
        EXPECT_TRUE(marker.x > 0.f && marker.x < static_cast<float>(shown.GetWidth()) && marker.y > 0.f &&
                    marker.y < static_cast<float>(shown.GetHeight()))
            << "the mark at " << marker.x << "," << marker.y;
        show.Release();
    }
}

// The first pose of Giselle, the handles shown: the thumbnail draws the target figure in its
// corner above her, and she stands clear of the top and bottom bars.
TEST(BigShowScreenshot, APoseStage)
{
    BigShowPoseState::m_originPos = Vector3(0.f);
    BigShowWorld show(10, true);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(show.StepUntilStartScreen());
    ASSERT_TRUE(show.TapStart());
    ASSERT_TRUE(show.WalkToMark());
    ASSERT_TRUE(show.StepUntilHandlesShown());
    show.World().StepSeconds(0.5f);
    SaveScreenshot(show.World(), "bigshow_pose_stage");
    auto* pose = static_cast<BigShowPoseState*>(BigShowWorld::Level().GetState(EBigShowType::Pose).get());
    ASSERT_NE(pose->Thumbnail(), nullptr);
    BigShowPoseUI& screen = *pose->GetUI();
    EXPECT_GT(ShareDrawnBy(show.World(), screen.m_targetImage->GetGameObject()), 0.2f) << "the thumbnail shows the figure";
    const ScreenBox dancer = DancerOnScreen(BigShowWorld::Performer().GetTransform(), StageCamera(EBigShowType::Pose));
    const ScreenBox panel = RectOnScreen(*screen.m_poseRoot->GetRectTransform());
    EXPECT_FALSE(dancer.Overlaps(panel)) << "dancer " << dancer << ", thumbnail " << panel;
    EXPECT_GT(dancer.max.y - dancer.min.y, 350.f) << "she fills the stage";
}

// The start of a show under the menu's begin screen: her start button is not covered by it.
TEST(BigShowScreenshot, TheStartScreen)
{
    BigShowWorld show(10, true);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(show.StepUntilStartScreen());
    show.World().StepSeconds(1.f);
    SaveScreenshot(show.World(), "bigshow_start");
    GameObject* root = BigShowWorld::Level().GetRootByShowType(EBigShowType::Start);
    const BigShowStartUI* screen = root->GetComponentInChildren<BigShowStartUI>(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_GT(ShareDrawnBy(show.World(), screen->m_startButton->GetGameObject()), 0.5f) << "the start button shows";
}

// Walked far to the side, the mark off the screen: the arrow shows at the screen's side nearer to
// the mark and points towards it.
TEST(BigShowScreenshot, TheArrowPointsAtAMarkOffTheScreen)
{
    BigShowWorld show(10, true);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(show.StepUntilStartScreen());
    ASSERT_TRUE(show.TapStart());
    const Vector3 mark = BigShowWorld::Level().GetGoal()->GetPosition();
    ASSERT_LT(mark.x, 0.f) << "Giselle's first mark lies to the world's -x";
    show.HoldStick(Vector2(1.f, 0.f), 240);  // to the far +x side of the stage
    // The camera looks up the stage, so the world's -x is the screen's right.
    const Texture2D shown = show.World().RenderScreen();
    const Vector3 onScreen = StageCamera(EBigShowType::Move).WorldToScreenPoint(mark);
    ASSERT_GE(onScreen.x, static_cast<float>(shown.GetWidth())) << "the mark has left the screen";
    SaveScreenshot(show.World(), "bigshow_walk_arrow");
    const BigShowMoveUI& screen =
        *BigShowWorld::Level().GetRootByShowType(EBigShowType::Move)->GetComponentInChildren<BigShowMoveUI>(true);
    Image& arrow = *screen.m_arrow->m_arrow;
    ASSERT_TRUE(arrow.IsEnabled());
    const ScreenBox box = RectOnScreen(*arrow.GetRectTransform());
    arrow.SetEnabled(false);
    const Texture2D hidden = show.World().RenderScreen();
    EXPECT_GT(ChangedPixels(shown, hidden, box, true), 1000) << "the arrow draws in its rectangle";
    EXPECT_EQ(ChangedPixels(shown, hidden, box, false), 0) << "and nowhere else";
    EXPECT_LE(box.max.x, static_cast<float>(shown.GetWidth())) << "inside the screen";
    EXPECT_GT(box.min.x, static_cast<float>(shown.GetWidth()) - 240.f) << "at the side of the mark: " << box;
    show.Release();
}
