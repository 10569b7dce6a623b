/*
 * Renders four moments of a shoe level, saves a picture of each and checks that the important
 * objects really reach the screen. Launch builds a world with rendering and reports whether a
 * device exists; without one the tests are skipped. Where drawing is measured, the screen is
 * rendered with and without an object and the changed share of a rectangle is compared with a
 * minimum. Those minimums are low on purpose, as they prove presence and not exact looks.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/anim/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/HorizontalScroll.h"
#include "flow/MenuItem.h"
#include "meta/GameRvButton.h"
#include "minigames/makeshoe/MiniGame_MakeShoe.h"
#include "minigames/makeshoe/MiniMakeShoeUI.h"
#include "minigames/makeshoe/NeedleFollowParticle.h"
#include "support/game/LevelEndAnswers.h"
#include "support/game/MakeShoeWorld.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr int Level = 24;

struct ScreenRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// Gives the smallest upright box around the object's corners. The box starts inside out, so the
// first corner sets all four sides, and the casts drop fractions: corners from (10.7, 20.2) to
// (110.9, 60.5) give 10, 20, 110, 60. The object must have a RectTransform.
ScreenRect RectOnScreen(const GameObject& object)
{
    const RectTransform* rect = object.GetRectTransform();
    ScreenRect box{100000, 100000, -100000, -100000};
    for (const Vector3& corner : rect->GetWorldCorners()) {
        box.x0 = std::min(box.x0, static_cast<int>(corner.x));
        box.y0 = std::min(box.y0, static_cast<int>(corner.y));
        box.x1 = std::max(box.x1, static_cast<int>(corner.x));
        box.y1 = std::max(box.y1, static_cast<int>(corner.y));
    }
    return box;
}

// What hiding `object` takes away inside its rect.
float ShareDrawnBy(TestWorld& world, GameObject& object, const ScreenRect& rect)
{
    // No step is taken between the two renders, so animation cannot move on and the object's
    // visibility is the difference. The object must be active on entry, since it is left active at
    // the end.
    const Texture2D shown = world.RenderScreen();
    object.SetActive(false);
    const Texture2D hidden = world.RenderScreen();
    object.SetActive(true);
    return ChangedShare(shown, hidden, rect.x0, rect.y0, rect.x1, rect.y1);
}

class MiniMakeShoeScreenshot : public ::testing::Test {
protected:
    // Asks for the device after the world has been built with rendering switched on. It returns a
    // bool instead of skipping by itself, because GTEST_SKIP only leaves the function it stands
    // in; for the same reason it uses EXPECT, as a failing ASSERT cannot return a value.
    bool Launch()
    {
        m_game = std::make_unique<MakeShoeWorld>(Level, true);
        if (RenderDevice::Current() == nullptr) {
            return false;
        }
        EXPECT_TRUE(m_game->StepUntilChoosing());
        return true;
    }
    TestWorld& World() { return m_game->World(); }
    static MiniGame_MakeShoe& Game() { return MakeShoeWorld::Game(); }
    static MiniMakeShoeUI& Screen() { return MakeShoeWorld::Screen(); }

    std::unique_ptr<MakeShoeWorld> m_game;
};
}  // namespace

// The shoe choice: the shoe on the work table, its tiles along the bottom, the tip above.
TEST_F(MiniMakeShoeScreenshot, TheItemMenuOfTheShoeChoice)
{
    if (!Launch()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    LevelEndAnswers::TapOnScreen(World(), Screen().menu->items[1]->GetGameObject());
    World().Step(5);
    SaveScreenshot(World(), "make_shoe_item_menu");
    GameObject& menu = Screen().menu->GetGameObject();
    EXPECT_GT(ShareDrawnBy(World(), menu, RectOnScreen(menu)), 0.1f) << "the tiles draw in the menu's band";
    GameObject& shoe = Game().m_shoeRoot->GetGameObject();
    // The shoe is measured in a fixed pixel window rather than by RectOnScreen. The window is 400
    // by 480, or 192000 pixels, so 0.05 asks for about 9600 changed ones.
    EXPECT_GT(ShareDrawnBy(World(), shoe, ScreenRect{160, 420, 560, 900}), 0.05f) << "the tapped shoe stands mid-screen";
}

// Half way through the press: the bar half full under the shoe.
TEST_F(MiniMakeShoeScreenshot, AHoldMidStepWithTheProgressBar)
{
    if (!Launch()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(m_game->Choose(0));
    ASSERT_TRUE(m_game->StepUntilInputEnabled());
    m_game->Press();
    // One frame takes the press and 32 add progress; with 64 frames for the whole press the fill
    // must read 0.5.
    World().Step(33);
    EXPECT_NEAR(Screen().prog->GetFillAmount(), 0.5f, 1e-3f);
    SaveScreenshot(World(), "make_shoe_hold_mid_step");
    GameObject& bar = Screen().prog->GetTransform().GetParent()->GetGameObject();
    EXPECT_GT(ShareDrawnBy(World(), bar, RectOnScreen(bar)), 0.5f) << "the bar draws where it is";
    m_game->Lift();
}

// Sewing: the elastic on the shoe and the sparkle running along the seam.
TEST_F(MiniMakeShoeScreenshot, TheStitchingWithTheNeedleParticle)
{
    if (!Launch()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(m_game->PlayUntilHoldOf(eShoeAnim::stitch));
    ASSERT_EQ(Game().CurrentStep(), static_cast<int>(eShoeAnim::stitch));
    m_game->Press();
    // One press frame and 79 of progress give 79 / 132, about 0.6, where the sparkle plays and its
    // position still follows the progress.
    World().Step(80);  // past half of the 132 frames of the seam
    NeedleFollowParticle* follow = Game().ElasticAnimation()->GetGameObject().GetComponentInChildren<NeedleFollowParticle>();
    ASSERT_NE(follow, nullptr);
    ASSERT_TRUE(follow->particleSystem);
    EXPECT_TRUE(follow->particleSystem->IsPlaying());
    EXPECT_GT(follow->particleSystem->GetParticleCount(), 0);
    EXPECT_NEAR(follow->currentPos, NeedleFollowParticle::PathPosition(Game().CurrentProgress()), 0.02f);
    SaveScreenshot(World(), "make_shoe_stitching");
    m_game->Lift();
}

// Wearing the new shoes: the dancer on the show stage, the camera at her feet.
TEST_F(MiniMakeShoeScreenshot, TheFinishedShoeOnTheShowStage)
{
    if (!Launch()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(m_game->PlayToFinalShow());
    World().StepSeconds(2.f);
    SaveScreenshot(World(), "make_shoe_finished_shoe");
    ASSERT_TRUE(World().StepUntil([] { return LevelEndAnswers::IsOnScreen(Screen().m_useItButton->GetGameObject().GetComponent<Button>()); }, 600));
    SaveScreenshot(World(), "make_shoe_wear_choice");
    LevelEndAnswers::TapOnScreen(World(), Screen().m_useItButton->GetGameObject());
    ASSERT_TRUE(World().StepUntil([] { return Game().m_girlShow->IsActiveSelf(); }, 300));
    World().StepSeconds(1.f);
    SaveScreenshot(World(), "make_shoe_show_feet");
    World().StepSeconds(2.5f);  // the camera pulls back to her whole figure
    SaveScreenshot(World(), "make_shoe_show_stage");
    GameObject& dancer = *Game().m_girlShow;
    // Measured after the last picture is saved, in a window of 520 by 1080 pixels; 0.02 of it is
    // about 11200 pixels, enough to tell a drawn figure from an empty stage.
    EXPECT_GT(ShareDrawnBy(World(), dancer, ScreenRect{100, 100, 620, 1180}), 0.02f) << "she stands on the stage";
}
