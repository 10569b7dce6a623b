#include "support/game/PhotoshootWorld.h"
#include "support/game/Screenshot.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Character.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "minigames/photoshoot/PhotoshootDecorateUI.h"
#include "minigames/photoshoot/PhotoshootPoseUI.h"
#include "services/scrolllist/LoopScrollView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using Step = MiniGame_Photoshoot::Step;

// Where she stands on the 720 x 1280 screen: between the panels' texts and their lists.
constexpr int DancerX0 = 200;
constexpr int DancerX1 = 520;
constexpr int DancerY0 = 360;
constexpr int DancerY1 = 1040;

class MiniPhotoshootScreenshot : public ::testing::Test {
protected:
    bool Launch()
    {
        m_game = std::make_unique<PhotoshootWorld>(true);
        if (RenderDevice::Current() == nullptr) {
            return false;
        }
        EXPECT_TRUE(m_game->StepUntilReady());
        return true;
    }
    TestWorld& World() { return m_game->World(); }

    // What she draws in her place: the picture with her and without her.
    float DancerShare()
    {
        GameObject& dancer = *PhotoshootWorld::Game().Dancer();
        const Texture2D shown = World().RenderScreen();
        dancer.SetActive(false);
        const Texture2D hidden = World().RenderScreen();
        dancer.SetActive(true);
        return ChangedShare(shown, hidden, DancerX0, DancerY0, DancerX1, DancerY1);
    }

    std::unique_ptr<PhotoshootWorld> m_game;
};
}  // namespace

// The outfit step: the title with its icon and the first-time call to action at the top, the
// outfits along the bottom with the tapped one marked, and the dancer in it between them.
TEST_F(MiniPhotoshootScreenshot, TheOutfitList)
{
    if (!Launch()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(m_game->TapDressCell(0));
    ASSERT_TRUE(m_game->Next(Step::SelectOutfit));
    ASSERT_TRUE(m_game->TapDressCell(1));
    MiniGame_Photoshoot_Ani_Character& dancer = *PhotoshootWorld::Game().m_dress_character_anim;
    int idleFrames = 0;
    ASSERT_TRUE(World().StepUntil([&] { return (idleFrames = dancer.getCurrentDefaultName() ? idleFrames + 1 : 0) > 20; }, 400))
        << "her reactions to the shoes and the outfit are over";
    SaveScreenshot(World(), "photoshoot_outfit_list");
    PhotoshootDecorateUI& panel = *PhotoshootWorld::Screen().m_Decorate;
    EXPECT_EQ(panel.m_Title->GetText(), "OUTFIT");
    EXPECT_TRUE(panel.m_TextCTA->GetGameObject().IsActiveSelf() == false) << "trying an outfit on hides the call to action";
    EXPECT_GT(ShareDrawnBy(World(), panel._scrollView->GetGameObject()), 0.3f) << "the outfit cells draw in the list's band";
    EXPECT_GT(ShareDrawnBy(World(), panel.m_Title->GetGameObject()), 0.05f) << "the title draws";
    EXPECT_GT(DancerShare(), 0.08f) << "she stands between the title and the list";
}

// A pose with its mission: the mission's accent and text at the top, the pose cells below with
// the tapped one enlarged, the turning hint gone while she poses.
TEST_F(MiniPhotoshootScreenshot, APoseWithItsMissionTip)
{
    if (!Launch()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(m_game->DressAll(0));
    ASSERT_TRUE(m_game->TapPoseCell(0));
    World().StepSeconds(2.2f);  // the prompt fades out, the mission fades in
    SaveScreenshot(World(), "photoshoot_pose_mission");
    PhotoshootPoseUI& panel = *PhotoshootWorld::Screen().mPose;
    ASSERT_TRUE(PhotoshootWorld::Game().Mission());
    EXPECT_EQ(panel.m_ctaText->GetText(), PhotoshootWorld::Game().Mission()->m_MissoinText);
    EXPECT_FALSE(panel.m_poseText->GetGameObject().IsActiveSelf() && panel.m_poseText->GetColor().a > 0.01f)
        << "the prompt has made way for the mission";
    EXPECT_GT(ShareDrawnBy(World(), panel.m_ctaText->GetGameObject()), 0.05f) << "the mission text draws";
    EXPECT_GT(ShareDrawnBy(World(), panel.m_bounText->GetGameObject()), 0.05f) << "its accent draws";
    EXPECT_GT(ShareDrawnBy(World(), panel._scrollView->GetGameObject()), 0.3f) << "the pose cells draw";
    EXPECT_GT(DancerShare(), 0.08f) << "she poses between the texts and the cells";
}
