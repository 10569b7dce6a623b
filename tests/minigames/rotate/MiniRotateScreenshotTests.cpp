#include "dancer/DescendantSearch.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/rotate/MiniGame_Rotate.h"
#include "minigames/rotate/MiniRotateUI.h"
#include "sdk/joystick/Joystick.h"
#include "support/game/RotateWorld.h"
#include "support/game/ScreenBox.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cmath>
#include <string>

namespace {

// A pirouette level drawn headless, launched and set up.
class MiniRotateScreenshot : public ::testing::Test {
protected:
    // False when there is no OpenGL context to draw with.
    bool Launch(int level)
    {
        m_game = std::make_unique<RotateWorld>(level, true);
        if (RenderDevice::Current() == nullptr) {
            return false;
        }
        EXPECT_TRUE(m_game->StepUntilReady());
        return true;
    }
    TestWorld& World() { return m_game->World(); }
    MiniGame_Rotate& Game() { return RotateWorld::Game(); }
    ScreenBox Dancer() { return DancerOnScreen(*Game().Dancer(), *Game().cam->GetGameObject().GetComponent<Camera>()); }

    std::unique_ptr<RotateWorld> m_game;
};

}  // namespace

// Mid-spin, with the finger on the joystick: the dancer stands clear of the joystick and of the
// screen's texts, and the joystick draws only in its corner.
TEST_F(MiniRotateScreenshot, MidSpinWithTheJoystickHeld)
{
    if (!Launch(36)) {
        GTEST_SKIP() << "no OpenGL context";
    }
    TestWorld& world = World();
    RotateWorld& game = *m_game;
    ASSERT_TRUE(game.StartSpinning());
    MiniGame_Rotate& rotate = Game();
    game.HoldStick(Vector2(0.35f, 1.f), 24);  // towards the audience and a little to the side
    ASSERT_EQ(rotate.State(), eMiniGameState::rotate);
    ASSERT_TRUE(rotate.ui->JoyStickIsAlive());

    const Texture2D shown = world.RenderScreen();
    SaveScreenshot(world, "mini_rotate_mid_spin");
    const ScreenBox dancer = Dancer();
    const MiniRotateUI& screen = *rotate.ui;
    const ScreenBox joystick = RectOnScreen(*screen.joystick->GetGameObject().GetRectTransform());
    const ScreenBox ring = RectOnScreen(*screen.joystickPos);
    const ScreenBox top = RectOnScreen(*screen.m_top->GetRectTransform());
    EXPECT_FALSE(dancer.Overlaps(ring)) << "dancer " << dancer << ", joystick " << ring;
    EXPECT_GE(joystick.min.x, 0.f) << "the joystick's area lies on the screen";
    EXPECT_GE(joystick.min.y, 0.f) << "the joystick's area lies on the screen";
    EXPECT_FALSE(dancer.Overlaps(top)) << "dancer " << dancer << ", top bar " << top;
    EXPECT_GT(dancer.max.y - dancer.min.y, 250.f) << "she is large enough to read";

    // The same frame drawn without the joystick: only its corner changes.
    ScreenBox corner = joystick;
    corner.Add(ring.min);
    corner.Add(ring.max);
    screen.joystickPos->GetGameObject().SetActive(false);
    screen.joystick->GetHandle()->GetGameObject().SetActive(false);
    const Texture2D hidden = world.RenderScreen();
    EXPECT_GT(ChangedPixels(shown, hidden, corner, true), 2000) << "the joystick draws in its corner";
    EXPECT_EQ(ChangedPixels(shown, hidden, corner, false), 0) << "and nowhere else";
}

// Before the first touch on a level that always shows its hint, with her in the middle of the
// stage: the hint reads above her head.
TEST_F(MiniRotateScreenshot, TheHintBeforeTheFirstTouch)
{
    if (!Launch(46)) {
        GTEST_SKIP() << "no OpenGL context";
    }
    World().StepSeconds(0.5f);
    ASSERT_TRUE(Game().ui->tip->IsActiveSelf());
    SaveScreenshot(World(), "mini_rotate_hint");
    const ScreenBox dancer = Dancer();
    const ScreenBox tip = RectOnScreen(*Game().ui->tip->GetRectTransform());
    EXPECT_FALSE(dancer.Overlaps(tip)) << "dancer " << dancer << ", hint " << tip;
}

// On a mark far upstage, where her head stands highest: the praise for the hit reads above it.
TEST_F(MiniRotateScreenshot, ThePraiseOnAnUpstageMark)
{
    if (!Launch(36)) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(m_game->StartSpinning());
    MiniGame_Rotate& rotate = Game();
    ASSERT_LT(rotate.TargetPosition().z, -1.f) << "the first mark of this seed lies upstage";
    ASSERT_TRUE(m_game->SteerOntoMark());
    World().StepSeconds(0.3f);  // the praise at its largest
    const Text& praise = *rotate.ui->m_imgText;
    ASSERT_TRUE(praise.GetGameObject().IsActiveSelf());
    SaveScreenshot(World(), "mini_rotate_praise");
    const ScreenBox dancer = Dancer();
    const ScreenBox words = RectOnScreen(*praise.GetRectTransform());
    const ScreenBox top = RectOnScreen(*rotate.ui->m_top->GetRectTransform());
    EXPECT_FALSE(dancer.Overlaps(words)) << "dancer " << dancer << ", praise " << words;
    EXPECT_FALSE(top.Overlaps(words)) << "top bar " << top << ", praise " << words;
}
