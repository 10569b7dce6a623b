/*
 * Plays one whole show on simulated input and checks what it leaves behind. BigShowWorld's helpers
 * carry the show through its stages in queue order, so each fatal assertion guards the steps after
 * it. The results are read twice, in the running game and after a relaunch, to tell saved progress
 * from values held only in memory.
 */
#include "engine/anim/Animator.h"
#include "engine/prefs/Prefs.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "minigames/bigshow/BigShowDanceState.h"
#include "minigames/bigshow/BigShowDanceUI.h"
#include "minigames/bigshow/BigShowFinalState.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/BigShowStages.h"
#include "support/game/BigShowWorld.h"
#include "support/game/DanceTaps.h"
#include "support/game/EventSpy.h"
#include "support/game/LevelOutcome.h"

#include <gtest/gtest.h>

namespace {
using LevelOutcome::BestStars;
using LevelOutcome::NextLevelLoaded;

constexpr int GiselleLevel = 10;
constexpr float PerfectTap = 0.52f;
// Bounds the dance loop so that a round that never ends fails the test instead of hanging it; at
// fifty points a hit, twelve circles fill a bar of up to 600.
constexpr int MaxCircles = 12;
}  // namespace

// Giselle from a save at its level, played as a player plays it: the joystick walks her to each
// mark, handle drags pose her, taps dance the dance, she takes her bow with the closing number,
// every gift-box page is taken, and the next level comes with three stars and the coins kept, also
// after a relaunch.
TEST(BigShowFullShow, GiselleFromItsSaveToTheNextLevelWithStarsAndCoinsKept)
{
    BigShowWorld show(GiselleLevel);
    TestWorld& world = show.World();
    // Copied by value, so the row can still be compared after the relaunch.
    const LevelFunnels_Data row = *LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(GiselleLevel);
    const int coinsBefore = PlayerDataMgr::Instance()->Currency();
    ASSERT_TRUE(show.StepUntilStartScreen());
    ASSERT_TRUE(show.TapStart());
    EventSpy spy;

    // After the start the queue holds walk, pose, walk, pose, dance, finale; two passes use up the
    // first four.
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(show.WalkToMark());
        ASSERT_EQ(BigShowWorld::Stage(), EBigShowType::Pose);
        ASSERT_TRUE(show.PoseByDrags());
    }
    ASSERT_TRUE(show.StepUntilStage(EBigShowType::Dance, 900));
    BigShowDanceUI& dance = BigShowStages::DanceUI();
    for (int circles = 0; !BigShowStages::DanceStage().Round().IsGameEnd() && circles < MaxCircles; ++circles) {
        ASSERT_TRUE(DanceTaps::TapCircleAt(world, dance, PerfectTap));
    }
    ASSERT_TRUE(BigShowStages::DanceStage().Round().IsGameEnd());

    ASSERT_TRUE(show.StepUntilStage(EBigShowType::Final, 300));
    EXPECT_FALSE(BigShowStages::FinalStage().IsBowOver());
    EXPECT_TRUE(BigShowWorld::Performer().GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Phrase_1")) << "the closing number";
    // The number lasts 16 s, so this stops at about 15 s, when the bow clip is already playing but
    // the stage's own timer has not run out.
    world.StepSeconds(BigShowFinalState::ClosingDanceSeconds - 1.f);
    EXPECT_FALSE(BigShowStages::FinalStage().IsBowOver()) << "the closing number plays to its end";
    EXPECT_TRUE(BigShowWorld::Performer().GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Bow")) << "she ends with her bow";

    ASSERT_TRUE(BigShowStages::AnswerEndUntil(world, [] { return NextLevelLoaded(GiselleLevel); }));
    EXPECT_EQ(spy.Count("NextFunnel"), 1);
    EXPECT_EQ(BestStars(GiselleLevel), BigShowFinalState::ShowStars);
    // An exact sum, so coins paid twice would fail as well as coins not paid.
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), coinsBefore + row.level_coin);
    for (const int id : row.storyline_reward) {
        EXPECT_TRUE(PlayerDataMgr::Instance()->IsUnlocked(id)) << id;
    }

    world.Relaunch();
    // Finishing level 10 must leave 11 stored.
    EXPECT_EQ(Prefs::GetInt(LevelManager::LEVEL_KEY), GiselleLevel + 1);
    EXPECT_EQ(BestStars(GiselleLevel), BigShowFinalState::ShowStars);
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), coinsBefore + row.level_coin);
    for (const int id : row.storyline_reward) {
        EXPECT_TRUE(PlayerDataMgr::Instance()->IsUnlocked(id)) << id;
    }
}
