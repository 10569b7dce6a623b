/*
 * Plays the pirouette minigame through the real scene and checks what the player gets from it:
 * marks, praise, stars, coins, saved progress, retries and screen state. A test launches a level
 * through the fixture, usually starts the spin, then moves her with the joystick helpers, by
 * setting her position, or with the debug win event. Outcomes are read from the game object, the
 * singleton managers, the recorded SDK calls and an event spy. The world runs only when stepped,
 * so frame counts are exact and the order of steps matters. Dizziness grows with held frames, so
 * longer input also brings a collapse closer.
 */
#include "engine/anim/Animation.h"
#include "engine/core/Format.h"
#include "engine/physics/RigidBody.h"
#include "engine/input/InputInjector.h"
#include "engine/input/ScreenPointOf.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "dancer/DescendantSearch.h"
#include "dancer/PoseLevel.h"
#include "flow/GameManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "minigames/rotate/MiniGame_Rotate.h"
#include "minigames/rotate/MiniRotateUI.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/EventSpy.h"
#include "support/game/LevelEndAnswers.h"
#include "support/game/LevelOutcome.h"
#include "support/game/RotateWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {
using LevelOutcome::BestStars;
using LevelOutcome::NextLevelLoaded;
using LevelOutcome::SdkCallCount;

// Shipped levels: 36 has two marks; 16 has one (a closest-node level) and always shows its hint.
constexpr int TwoMarkLevel = 36;
constexpr int OneMarkLevel = 16;
constexpr int HeldFramesToCollapse = 500;  // 1 / 0.002

// Alpha is not compared. The tolerance absorbs the rounding of an interpolated colour.
bool ColorNear(const Color& a, const Color& b)
{
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// An empty handle counts as hidden. Only the object's own active flag is read, so a hidden parent
// does not lower the count.
int ShownCount(const std::vector<Handle<GameObject>>& objects)
{
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const Handle<GameObject>& o) { return o && o->IsActiveSelf(); }));
}

// A started pirouette level with the event hub watched.
class RotateLevel : public ::testing::Test {
protected:
    // The old spy goes before the old world, and the new spy comes only after set-up, so events
    // raised while the level loads are not in its counts. ASSERT_TRUE returns from the function it
    // stands in, which is why this one returns void.
    void Launch(int level)
    {
        m_spy.reset();
        m_game.reset();  // one engine at a time
        m_game = std::make_unique<RotateWorld>(level);
        ASSERT_TRUE(m_game->StepUntilReady()) << "the pirouette never set itself up at level " << level;
        m_spy = std::make_unique<EventSpy>();
    }
    TestWorld& World() { return m_game->World(); }
    MiniGame_Rotate& Game() { return RotateWorld::Game(); }

    std::unique_ptr<RotateWorld> m_game;
    // Declared after m_game so that it is destroyed first, the same order that Launch keeps.
    std::unique_ptr<EventSpy> m_spy;
};

}  // namespace

TEST_F(RotateLevel, SteeringOntoBothMarksWinsThreeStarsAndCoinsAndGoesOn)
{
    Launch(TwoMarkLevel);
    // Read before the win, because the reward is checked as a difference from this amount.
    const int coinsBefore = PlayerDataMgr::Instance()->Currency();
    const int levelCoin = LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(TwoMarkLevel)->level_coin;
    EXPECT_EQ(ShownCount(Game().ui->m_points), 2) << "two marks to hit";
    ASSERT_TRUE(m_game->StartSpinning());
    EXPECT_EQ(SdkCallCount(World(), "MissionStarted"), 1);

    // Kept as a copy: after the hit TargetPosition() answers with the next mark.
    const Vector3 firstMark = Game().TargetPosition();
    ASSERT_TRUE(m_game->SteerOntoMark());
    EXPECT_EQ(Game().CompleteTimes(), 1);
    EXPECT_EQ(ShownCount(Game().ui->m_lightPoints), 1);
    EXPECT_FALSE(Game().IsWin());
    const Text& praise = *Game().ui->m_imgText;
    EXPECT_TRUE(praise.GetGameObject().IsActiveSelf()) << "a word of praise for the hit";
    World().StepSeconds(1.5f);
    EXPECT_FALSE(praise.GetGameObject().IsActiveSelf()) << "and it goes away again";
    const Vector3 secondMark = Game().TargetPosition();
    // Distance on the floor, height left out. A hit reaches about 0.1, so marks more than 0.2
    // apart cannot both be hit from one spot.
    EXPECT_GT(std::hypot(secondMark.x - firstMark.x, secondMark.z - firstMark.z), 0.2f) << "the second mark is another one";

    ASSERT_TRUE(m_game->SteerOntoMark());
    EXPECT_TRUE(Game().IsWin());
    EXPECT_EQ(Game().State(), eMiniGameState::complete);
    EXPECT_LE(Game().Dizziness(), MiniGame_Rotate::DizzyStarsAbove);

    ASSERT_TRUE(m_game->AnswerLevelEndUntil([] { return NextLevelLoaded(TwoMarkLevel); }));
    EXPECT_EQ(BestStars(TwoMarkLevel), 3);
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), coinsBefore + levelCoin);
    EXPECT_EQ(m_spy->Count("NextFunnel"), 1);
    EXPECT_EQ(m_spy->Count("RetryFunnel"), 0);
    EXPECT_EQ(SdkCallCount(World(), "MissionCompleted"), 1);

    // What she won is kept on disk.
    World().Step();
    World().Relaunch();
    // The key holds the level to play next, so winning 36 stores 37.
    EXPECT_EQ(Prefs::GetInt(LevelManager::LEVEL_KEY), TwoMarkLevel + 1);
    EXPECT_EQ(BestStars(TwoMarkLevel), 3);
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), coinsBefore + levelCoin);
}

TEST_F(RotateLevel, AWinAfterSpinningTooLongGivesTwoStars)
{
    Launch(TwoMarkLevel);
    ASSERT_TRUE(m_game->StartSpinning());
    ASSERT_TRUE(m_game->SteerOntoMark());
    // Held still on the way, so she wins with about 0.8 dizziness: dizzy, yet standing.
    const int heldSoFar = static_cast<int>(Game().Dizziness() / MiniGame_Rotate::DIZZNESS_RATIO);
    // Dizziness divided by the gain per frame gives the frames already held. At 0.002 a frame, 400
    // frames make 0.8. If she reached the first mark at 0.1, about 50 frames are spent, and 350
    // less the walk to the second mark remain to stand still.
    const int stillFrames = 400 - heldSoFar - RotateWorld::FramesToMark();
    // If steering alone used up the 400 frames, the planned dizziness could not be met, so the
    // test stops here rather than fail later on the stars.
    ASSERT_GT(stillFrames, 0);
    m_game->HoldStick(Vector2(0.f), stillFrames);
    m_game->Release();
    ASSERT_TRUE(m_game->SteerOntoMark());
    ASSERT_TRUE(Game().IsWin());
    EXPECT_GT(Game().Dizziness(), MiniGame_Rotate::DizzyStarsAbove);
    World().StepSeconds(1.f);
    EXPECT_EQ(Game().Stars(), 2);
    ASSERT_TRUE(m_game->AnswerLevelEndUntil([] { return NextLevelLoaded(TwoMarkLevel); }));
    EXPECT_EQ(BestStars(TwoMarkLevel), 2);
}

TEST_F(RotateLevel, FullDizzinessCollapsesHerAndRetriesTheLevel)
{
    Launch(TwoMarkLevel);
    ASSERT_TRUE(m_game->StartSpinning());
    const Image& bar = *Game().ui->prog;
    // A centred stick keeps her in place but still counts as held. 250 frames at 0.002 give 0.5
    // dizziness, and the bar shows what is left of 1.
    m_game->HoldStick(Vector2(0.f), HeldFramesToCollapse / 2);
    EXPECT_NEAR(bar.GetFillAmount(), 0.5f, 1e-3f) << "the bar empties as she grows dizzy";
    EXPECT_TRUE(ColorNear(bar.GetColor(), Color::Lerp(MiniRotateUI::EmptyColor, MiniRotateUI::FullColor, 0.5f)));
    // 250 + 249 = 499 frames, or 0.998. The finger stays down until Release() further below, so
    // the single step that follows is the 500th held frame.
    m_game->HoldStick(Vector2(0.f), HeldFramesToCollapse / 2 - 1);
    EXPECT_FALSE(Game().IsCollapsing()) << "one frame short of full dizziness";
    World().Step();
    ASSERT_TRUE(Game().IsCollapsing());
    EXPECT_FLOAT_EQ(Game().Dizziness(), 1.f);
    EXPECT_FLOAT_EQ(bar.GetFillAmount(), 0.f);
    EXPECT_TRUE(ColorNear(bar.GetColor(), MiniRotateUI::EmptyColor)) << "red at full dizziness";
    // A collapse puts the state back to ready, the same value as during the preparation, so only
    // IsCollapsing() tells the two apart.
    EXPECT_EQ(Game().State(), eMiniGameState::ready);
    Transform* girl = Game().Dancer();
    EXPECT_FALSE(girl->GetGameObject().GetComponent<Animation>()->IsEnabled()) << "her clips let go of her";
    const std::vector<RigidBody*> bodies = girl->GetGameObject().GetComponentsInChildren<RigidBody>();
    ASSERT_FALSE(bodies.empty());
    EXPECT_TRUE(std::none_of(bodies.begin(), bodies.end(), [](const RigidBody* b) { return b->IsKinematic(); })) << "a ragdoll";
    // Measured at the moment of the collapse, before the physics has had time to pull her down.
    const float headBefore = FindDescendant(*girl, "Bip001 Head")->GetPosition().y;
    m_game->Release();

    // 1.9 s and then 0.2 s more put the two checks on either side of the two-second delay before
    // the retry.
    World().StepSeconds(1.9f);
    EXPECT_LT(FindDescendant(*girl, "Bip001 Head")->GetPosition().y, headBefore - 0.3f) << "she falls";
    EXPECT_EQ(m_spy->Count("RetryFunnel"), 0) << "two seconds after the collapse";
    World().StepSeconds(0.2f);
    EXPECT_EQ(m_spy->Count("RetryFunnel"), 1);
    EXPECT_EQ(m_spy->Count("NextFunnel"), 0);
    EXPECT_EQ(SdkCallCount(World(), "MissionFailed"), 1);
    ASSERT_TRUE(m_game->StepUntilReady()) << "the level is loaded again";
    EXPECT_FLOAT_EQ(Game().Dizziness(), 0.f);
    EXPECT_EQ(LevelManager::Instance()->CurLevel(), TwoMarkLevel);
}

// The debug command ends the level as a win only once, and never while she is falling.
TEST_F(RotateLevel, AutoCompleteEndsTheLevelOnceAndNeverDuringACollapse)
{
    struct Case {
        const char* name;
        bool collapseFirst;
    };
    // Each case launches afresh, which also gives it a new spy with counts at zero.
    for (const Case& c : std::vector<Case>{{"after a win", false}, {"during a collapse", true}}) {
        Launch(TwoMarkLevel);
        ASSERT_TRUE(m_game->StartSpinning()) << c.name;
        if (c.collapseFirst) {
            m_game->HoldStick(Vector2(0.f), HeldFramesToCollapse);
            m_game->Release();
            ASSERT_TRUE(Game().IsCollapsing()) << c.name;
        } else {
            GlobalEvent::DispatchEvent("AutoCompleteLevel");
            ASSERT_TRUE(Game().IsWin()) << c.name;
            // Half a second at 60 frames a second, so the second command arrives while the win is
            // already being played out.
            World().Step(30);
        }
        // After a win this is the second command; during a collapse it is the first. Neither may
        // change how the level ends.
        GlobalEvent::DispatchEvent("AutoCompleteLevel");
        const int level = TwoMarkLevel;
        // Waits for either ending, so a wrong one ends the wait too and shows up in the counts
        // below.
        const bool ended = m_game->AnswerLevelEndUntil(
            [this, level] { return NextLevelLoaded(level) || m_spy->Count("RetryFunnel") > 0; });
        ASSERT_TRUE(ended) << c.name;
        // Gives a second, late ending the time to appear before the counts are taken.
        World().Step(60);
        EXPECT_EQ(m_spy->Count("NextFunnel"), c.collapseFirst ? 0 : 1) << c.name;
        EXPECT_EQ(m_spy->Count("RetryFunnel"), c.collapseFirst ? 1 : 0) << c.name;
        EXPECT_EQ(SdkCallCount(World(), "MissionCompleted"), c.collapseFirst ? 0 : 1) << c.name;
    }
}

TEST_F(RotateLevel, AWinDuringThePreparationKeepsHerFromSpinningOn)
{
    Launch(TwoMarkLevel);
    World().Input().Tap(Vector2(360.f, 700.f));
    // The tap begins the preparation, and the win has to land inside that phase, before the spin
    // starts.
    ASSERT_TRUE(World().StepUntil([this] { return Game().State() == eMiniGameState::ready; }, 10));
    GlobalEvent::DispatchEvent("AutoCompleteLevel");
    // Longer than the 0.4 s of the ready phase, so a spin still waiting to begin would have
    // replaced the complete state by now.
    World().StepSeconds(1.f);
    EXPECT_EQ(Game().State(), eMiniGameState::complete);
    // 30 held frames would add about 0.06 dizziness if she were spinning.
    m_game->HoldStick(Vector2(0.f), 30);
    EXPECT_FLOAT_EQ(Game().Dizziness(), 0.f) << "no spin after the win";
    m_game->Release();
}

TEST_F(RotateLevel, AOneMarkLevelStartsHerDownstageWithOneMarkAndItsHint)
{
    Launch(OneMarkLevel);
    MiniGame_Rotate& game = Game();
    // Read through the class, yet the number of hits needed goes with the level: one here, two on
    // the two-mark level.
    EXPECT_EQ(MiniGame_Rotate::NEED_COMPLETE_TIMES, 1);
    EXPECT_EQ(ShownCount(game.ui->m_points), 1);
    EXPECT_FLOAT_EQ(game.player->GetPosition().z, game.m_startGoals.z);
    EXPECT_FLOAT_EQ(game.TargetPosition().z, game.m_singleGoals.z);
    ASSERT_TRUE(game.ui->tip);
    EXPECT_TRUE(game.ui->tip->IsActiveSelf()) << "this row always shows its hint";
    EXPECT_EQ(game.ui->tipText->GetText(), MiniGame_Rotate::START_TIP);

    ASSERT_TRUE(m_game->StartSpinning());
    EXPECT_FALSE(game.ui->tip->IsActiveSelf()) << "the first touch takes the hint away";
    EXPECT_TRUE(game.ui->goal->GetGameObject().IsActiveSelf()) << "a guide level points at the mark";
    World().Step();
    const Vector2 marker = *ScreenPointOf(game.ui->goal->GetGameObject());
    // The mark's place in the world is projected through the game's own camera, so both points are
    // in screen pixels and should differ only by the marker's raise. The step above lets the
    // marker be placed before it is compared.
    const Vector3 mark = game.cam->GetGameObject().GetComponent<Camera>()->WorldToScreenPoint(game.goal->GetPosition());
    EXPECT_NEAR(marker.x, mark.x, 1.f) << "the marker floats over the mark";
    EXPECT_NEAR(marker.y - mark.y, MiniRotateUI::GoalMarkerRaise, 1.f);
    ASSERT_TRUE(m_game->SteerOntoMark());
    EXPECT_TRUE(game.IsWin()) << "one hit is enough";
}

TEST_F(RotateLevel, ALevelWithoutTheHintStartsWithItHidden)
{
    Launch(TwoMarkLevel);
    EXPECT_FALSE(Game().ui->tip->IsActiveSelf());
}

TEST_F(RotateLevel, TheHitTestRunsEveryTenthFrameWithinAShortReach)
{
    Launch(TwoMarkLevel);
    ASSERT_TRUE(m_game->StartSpinning());
    MiniGame_Rotate& game = Game();
    const Vector3 first = game.TargetPosition();
    game.player->SetPosition(Vector3(first.x + 0.101f, 0.f, first.z));
    // A full period contains one hit test wherever the count stood, so a miss here is due to the
    // distance and not to the timing.
    World().Step(MiniGame_Rotate::HitTestEveryFrames);
    EXPECT_EQ(game.CompleteTimes(), 0) << "just outside the mark";

    game.player->SetPosition(Vector3(first.x + 0.099f, 0.f, first.z));
    // Stops on the very frame of the hit, which fixes where the ten-frame count stands. The exact
    // frame counts below rely on that.
    ASSERT_TRUE(World().StepUntil([&game] { return game.CompleteTimes() == 1; }, MiniGame_Rotate::HitTestEveryFrames))
        << "just inside it";
    // Stood on the next mark right after a test, she is counted on the tenth frame, not before.
    const Vector3 second = game.TargetPosition();
    game.player->SetPosition(second);
    World().Step(MiniGame_Rotate::HitTestEveryFrames - 1);
    EXPECT_EQ(game.CompleteTimes(), 1);
    World().Step();
    EXPECT_EQ(game.CompleteTimes(), 2);
    EXPECT_TRUE(game.IsWin());
}

TEST_F(RotateLevel, SheStaysInsideTheStageWhereverTheJoystickPushes)
{
    Launch(TwoMarkLevel);
    ASSERT_TRUE(m_game->StartSpinning());
    struct Case {
        const char* name;
        // Direction on the stage floor, not on the screen; x and z are where she should end up.
        Vector2 floorDirection;
        float x, z;
    };
    // Each push is long enough to carry her well past the edge; the marks lie off these lines.
    const std::vector<Case> cases{
        {"stage right", {-1.f, 0.f}, MiniGame_Rotate::MinX, 0.f},
        {"stage left", {1.f, 0.f}, MiniGame_Rotate::MaxX, 0.f},
        {"downstage", {0.f, 1.f}, MiniGame_Rotate::MaxX, MiniGame_Rotate::MaxAbsZ},
    };
    // The pushes follow on from each other without a reset: the last one starts at MaxX, which is
    // why x stays there while z runs to its limit. Together they hold the stick for 330 frames,
    // about 0.66 dizziness, so she does not collapse on the way.
    for (const Case& c : cases) {
        m_game->HoldStick(c.floorDirection, 110);
        m_game->Release();
        const Vector3 at = Game().player->GetPosition();
        EXPECT_NEAR(at.x, c.x, 1e-4f) << c.name;
        EXPECT_NEAR(at.z, c.z, 1e-4f) << c.name;
    }
    // A hit would have changed the marks or ended the spin, and the positions above would then
    // prove less.
    EXPECT_EQ(Game().CompleteTimes(), 0);
}

// Her clips are named after the phases and end where the phases do, at 30 frames a second.
TEST_F(RotateLevel, EachPhaseClipLastsAsLongAsItsPhase)
{
    Launch(TwoMarkLevel);
    const Animation& clips = *Game().Dancer()->GetGameObject().GetComponent<Animation>();
    for (const char* name : {"pose", "def", "ready", "rotate", "complete"}) {
        EXPECT_TRUE(clips.HasClip(name)) << name;
    }
    struct Case {
        eMiniGameState phase;
        float seconds;
    };
    // The frame counts over 30 give 0.4 s, about 2.33 s and about 0.43 s. The code's phase time
    // and the clip's own length are checked separately, since either could be changed alone.
    for (const Case& c : std::vector<Case>{{eMiniGameState::ready, 12.f / 30.f},
                                           {eMiniGameState::rotate, 70.f / 30.f},
                                           {eMiniGameState::complete, 13.f / 30.f}}) {
        EXPECT_FLOAT_EQ(Game().GetAnimTime(c.phase), c.seconds) << ToString(c.phase);
        EXPECT_NEAR(clips.GetClip(ToString(c.phase))->GetLength(), c.seconds, 1e-4f) << ToString(c.phase);
    }
    EXPECT_EQ(clips.GetClip("rotate")->GetWrapMode(), EWrapMode::Loop) << "she turns for as long as the player holds on";
    // This phase has a clip but no time of its own, so asking for one throws. The cast marks the
    // result as deliberately unused.
    EXPECT_THROW(static_cast<void>(Game().GetAnimTime(eMiniGameState::def)), std::invalid_argument);
}

// Nothing in the game shows the lose panel; shown anyway, its replay must not leave the screen
// covered by the fade overlay while the scene loader refuses the scene that is still loaded.
TEST_F(RotateLevel, TheLosePanelsReplayNeverLeavesTheScreenCovered)
{
    Launch(TwoMarkLevel);
    MiniRotateUI& screen = *Game().ui;
    EXPECT_FALSE(screen.loseUI->IsActiveSelf());
    // Called directly to bring the panel up; the tap then goes through the screen, so the button
    // must really be reachable.
    screen.ShowResult();
    ASSERT_TRUE(screen.loseUI->IsActiveSelf());
    LevelEndAnswers::TapOnScreen(World(), screen.btnReplay->GetGameObject());
    EXPECT_TRUE(World().Log().Contains("MiniRotateUI->OnReplay"));
    World().StepSeconds(1.f);
    EXPECT_FLOAT_EQ(GameManager::Instance()->m_ui->GetColor().a, 0.f) << "the overlay is faded out again";
}
