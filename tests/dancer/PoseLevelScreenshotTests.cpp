/*
 * Plays level 2 through its real input path and judges the result from rendered pictures and
 * screen positions. Both tests follow the same order: wait for the start screen, tap, wait for the
 * handles, then let 2.5 seconds pass before going on. The first test carries one running game
 * through all three pictures, so each stage builds on the drags before it. The second breaks the
 * data folder on disk and compares the notice's rectangle with the handles.
 */
#include "dancer/GameUI.h"
#include "dancer/IKRootBase.h"
#include "dancer/PoseLevel.h"
#include "dancer/ProgressUI.h"
#include "dancer/StartUI.h"
#include "dancer/UIManager.h"
#include "engine/app/SaveProblemNotice.h"
#include "engine/core/File.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "support/game/PoseLevelWorld.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

// Three moments of a pose level drawn headless: the start screen over the dancer, a handle held
// half-way to its goal with stars lit on the bar, and the finish after three stars. Each moment's
// own part shows where it stands: hiding it changes its rectangle.
TEST(PoseLevelScreenshot, StartScreenMidDragAndWinShowTheirParts)
{
    PoseLevelWorld game(2, true);
    TestWorld& world = game.World();
    ASSERT_TRUE(game.StepUntilStartScreen());
    world.StepSeconds(0.5f);
    const Screenshot start = SaveScreenshot(world, "pose_level_start");
    Transform* startText = UIManager::Instance()->StartUI()->GetTransform().Find("TapToStart/Text");
    ASSERT_NE(startText, nullptr);
    EXPECT_GT(ShareDrawnBy(world, startText->GetGameObject()), 0.05f) << "TAP TO START over the dancer: " << start.file;

    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    world.StepSeconds(2.5f);  // the thumbnail's opening animation
    std::vector<IKRootBase*> targets = PoseLevelWorld::DraggableTargets();
    ASSERT_GE(targets.size(), 3u);
    ProgressUI& bar = *UIManager::Instance()->ProgressUI();
    // Stops at the first star and never reaches the last target, which must still be away from its
    // goal for the held drag below. With three targets, at most indices 0 and 1 are dragged.
    for (std::size_t i = 0; i + 1 < targets.size() && bar.StarCount() < 1; ++i) {
        game.DragHandle(*targets[i], PoseLevelWorld::GoalOnScreen(*targets[i]));
        world.StepSeconds(0.6f);
    }
    EXPECT_GE(bar.StarCount(), 1);
    IKRootBase& held = *targets.back();
    const Vector2 from = PoseLevelWorld::HandleOnScreen(held);
    // From (100, 200) with the goal at (300, 600), this gives (200, 400).
    const Vector2 halfway = from + (PoseLevelWorld::GoalOnScreen(held) - from) * 0.5f;
    InputInjector& input = world.Input();
    input.PointerDown(0, from);
    input.PointerMove(0, from + Vector2(0.f, 24.f));
    input.PointerMove(0, halfway);
    world.Step(8);
    const Screenshot midDrag = SaveScreenshot(world, "pose_level_mid_drag");
    EXPECT_GT(ShareDrawnBy(world, *bar.m_stars.front().Get()), 0.5f) << "the first star lit on the bar: " << midDrag.file;
    // The pointer stays down until the picture is taken, so the handle is captured while held;
    // releasing it here frees pointer 0 before the remaining drags.
    input.PointerUp(0, halfway);
    world.Step(3);

    game.DragAllToGoals();
    ASSERT_TRUE(world.StepUntil([] { return PoseLevelWorld::Level()->IsGameEnd(); }, 600));
    world.StepSeconds(1.5f);
    EXPECT_EQ(PoseLevelWorld::Level()->Stars(), 3);
    const Screenshot win = SaveScreenshot(world, "pose_level_win");
    GameUI& hud = *UIManager::Instance()->GameUI();
    EXPECT_GT(ShareDrawnBy(world, *hud.m_threeStarFinish.Get()), 0.5f) << "the PERFECT! banner: " << win.file;
}

// When saving fails during a level, the notice that says so sits below the dancer: every handle,
// and so every part of her the player poses, stays uncovered.
TEST(PoseLevelScreenshot, ASaveProblemNoticeLeavesTheDancerUncovered)
{
    PoseLevelWorld game(2, true);
    TestWorld& world = game.World();
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    world.StepSeconds(2.5f);

    const std::filesystem::path data = world.DataDir();
    // A plain file now takes the folder's path, so nothing can be written beneath it, while the
    // real contents wait under the ".kept" name.
    std::filesystem::rename(data, std::filesystem::path(data.string() + ".kept"));
    ASSERT_TRUE(File::WriteAllText(data, "not a folder"));
    Prefs::SetInt("Counter", 1);
    world.Step(3);
    const SaveProblemNotice& notice = *world.GetEngine().GetSystem<SaveProblemNotice>();
    ASSERT_NE(notice.Showing(), nullptr);
    EXPECT_GT(SaveScreenshot(world, "save_problem_notice").colours, 50);

    const auto corners = notice.Showing()->GetTransform().GetChild(0)->GetGameObject().GetRectTransform()->GetWorldCorners();
    // Taking the maximum avoids relying on corner order. Screen y grows upwards: with a top edge
    // at 140, a handle centred at 210 passes (150 > 140), but one at 200 fails because touching
    // counts as covered.
    const float noticeTop = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    constexpr float HandleRadius = 60.f;
    for (const IKRootBase* target : PoseLevelWorld::DraggableTargets()) {
        EXPECT_GT(PoseLevelWorld::HandleOnScreen(*target).y - HandleRadius, noticeTop) << target->GetGameObject().GetName();
    }
    std::filesystem::remove(data);
    std::filesystem::rename(std::filesystem::path(data.string() + ".kept"), data);
}
