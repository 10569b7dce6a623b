/*
 * Checks the walk stage: her speed and limits, progress and arrival, the marker, the camera, the
 * hint, her turn and the arrow. Most tests start in a running first walk, move her with the stick
 * or by setting her position, and read the outcome from the model, the state behind Walk() or the
 * screen behind WalkScreen(). Steps are counted in frames of a sixtieth of a second, so expected
 * distances follow from frame counts. The arrow's placement is a plain calculation and is tested
 * without a show.
 */
#include "engine/anim/Animator.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Quat.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "minigames/bigshow/BigShowArrow.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowMoveState.h"
#include "minigames/bigshow/BigShowMoveUI.h"
#include "support/game/BigShowWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr int Giselle = 10;
constexpr float Frame = 1.f / 60.f;

// Height is left out, so a point lifted above the floor is as far away as the floor beneath it.
float FloorDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The cast is unchecked and the state is fetched on each call, so it belongs to the level running
// now, also after a relaunch.
BigShowMoveState& Walk() { return *static_cast<BigShowMoveState*>(BigShowWorld::Level().GetState(EBigShowType::Move).get()); }

BigShowMoveUI& WalkScreen()
{
    return *BigShowWorld::Level().GetRootByShowType(EBigShowType::Move)->GetComponentInChildren<BigShowMoveUI>(true);
}

// The turn about the vertical axis in degrees, from the world rotation.
float Yaw(const Transform& transform) { return Quat::EulerAngles(transform.GetRotation()).y; }

// A show at its first walk.
class BigShowWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_show = std::make_unique<BigShowWorld>(Giselle);
        ASSERT_TRUE(m_show->StepUntilStartScreen());
        ASSERT_TRUE(m_show->TapStart());
        ASSERT_EQ(BigShowWorld::Stage(), EBigShowType::Move);
    }
    Transform& Performer() { return BigShowWorld::Performer().GetTransform(); }
    Vector3 Mark() { return BigShowWorld::Level().GetGoal()->GetPosition(); }

    std::unique_ptr<BigShowWorld> m_show;
};
}  // namespace

TEST_F(BigShowWalk, WalksAtOneSpeedWhateverTheSticksLean)
{
    for (const float deflection : {1.f, 0.3f}) {
        // Taken again for each lean, since the second walk starts where the first one ended.
        const Vector3 from = Performer().GetPosition();
        m_show->HoldStick(Vector2(1.f, 0.f), 60, deflection);  // to +x, away from the marks
        m_show->Release();
        const float walked = FloorDistance(Performer().GetPosition(), from);
        // The press and the drag's first move take a frame or two before she moves.
        EXPECT_NEAR(walked, BigShowModel::MOVE_RATIO * 60.f * Frame, 3.f * BigShowModel::MOVE_RATIO * Frame) << deflection;
    }
}

TEST_F(BigShowWalk, StaysOnTheStageFloor)
{
    struct Case {
        Vector2 direction;
        // A pointer to member lets each row name the coordinate it checks: x for the sideways
        // walk, z for the other two.
        float Vector3::*axis;
        float limit;
    };
    for (const Case& c : std::vector<Case>{{{1.f, 0.f}, &Vector3::x, BigShowModel::MaxX},
                                           {{0.f, 1.f}, &Vector3::z, BigShowModel::MaxZ},
                                           {{0.f, -1.f}, &Vector3::z, BigShowModel::MinZ}}) {
        // Each row starts from the same point, so where the last one stopped does not matter.
        Performer().SetPosition(Vector3(0.f, 0.f, -2.f));
        m_show->HoldStick(c.direction, 700);  // more than ten units of walking
        m_show->Release();
        // She must stand on the limit itself, not merely within it: a step that would cross it is
        // cut to the limit, not dropped.
        EXPECT_FLOAT_EQ(Performer().GetPosition().*c.axis, c.limit) << c.direction.x << "," << c.direction.y;
    }
}

TEST_F(BigShowWalk, AStickAtRestDoesNotMoveHer)
{
    const Vector3 from = Performer().GetPosition();
    // Called directly with a zero direction. It has no length to divide by, so scaling it to one
    // without a check would turn her position into NaN.
    BigShowWorld::Performer().MovePlayer(Vector2(0.f));
    const Vector3 at = Performer().GetPosition();
    EXPECT_EQ(at, from);
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.z));
    EXPECT_EQ(BigShowWorld::Performer().GetAnimator()->GetFloat("MoveX"), 0.f);
}

// The share of the way by squared distance; a walk that starts on its mark is already complete.
TEST_F(BigShowWalk, ProgressAndArrivalFollowTheSquaredDistance)
{
    BigShowModel& model = BigShowWorld::Performer();
    const Vector3 start{0.f, 0.f, -2.f};
    const Vector3 target{0.f, 0.f, -4.f};
    struct Case {
        Vector3 at;
        float progress;
        bool arrived;
    };
    // Progress is the squared distance from the start over the squared length of the way, here 4.
    // After 1.414 units it is 2 / 4 = 0.5; beside the mark it is (4 + 0.04) / 4 = 1.01, so it can
    // pass 1. Arrival goes by the squared distance to the mark instead: 0.04 is near enough,
    // 0.0625 is not, though its progress is higher.
    for (const Case& c : std::vector<Case>{{start, 0.f, false},
                                           {{0.f, 0.f, -2.f - 2.f * 0.70710678f}, 0.5f, false},
                                           {{0.2f, 0.f, -4.f}, 1.01f, true},  // 0.04 from the mark, beside it
                                           {{0.25f, 0.f, -4.f}, 1.015625f, false},
                                           {target, 1.f, true}}) {
        Performer().SetPosition(c.at);
        EXPECT_NEAR(model.CheckProgress(start, target), c.progress, 1e-4f) << c.at.z;
        EXPECT_EQ(model.CheckIsWin(target), c.arrived) << c.at.x << "," << c.at.z;
    }
    // Start and target are the same, so the way has no length and the plain division would be 0 /
    // 0.
    Performer().SetPosition(target);
    EXPECT_EQ(model.CheckProgress(target, target), 1.f);
}

// Arrival is judged only while the finger is down: standing on the mark waits for the next press.
TEST_F(BigShowWalk, ArrivesOnlyWhileTheStickIsHeld)
{
    Performer().SetPosition(Mark());
    m_show->World().Step(20);
    EXPECT_TRUE(Walk().CanMove());
    EXPECT_EQ(BigShowWorld::Stage(), EBigShowType::Move);
    // A finger held down without a direction: arrival is judged while she stays where she is.
    m_show->HoldStick(Vector2(0.f), 2);
    m_show->Release();
    // Arriving takes control away at once, while the stage changes only later.
    EXPECT_FALSE(Walk().CanMove());
    EXPECT_EQ(BigShowWorld::Stage(), EBigShowType::Move) << "she plays her arrival first";
    // The arrival has to be over within 70 frames, a little more than a second.
    EXPECT_TRUE(m_show->StepUntilStage(EBigShowType::Pose, 70));
}

TEST_F(BigShowWalk, TheMarkerSitsOnTheMarkAndTheCameraFollowsHer)
{
    const GameObject* marker = Walk().GetTarget();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsActiveSelf());
    const Vector3 mark = Mark();
    // The marker floats above the mark by a fixed lift, so its height and its place on the floor
    // are checked apart.
    EXPECT_NEAR(marker->GetTransform().GetPosition().y, mark.y + BigShowMoveState::TargetLift, 1e-5f);
    EXPECT_NEAR(FloorDistance(marker->GetTransform().GetPosition(), mark), 0.f, 1e-5f);
    Transform& camera = Walk().GetCamera()->GetTransform();
    EXPECT_FALSE(Tween::IsTweening(camera)) << "the first walk keeps the camera where the scene put it";
    m_show->HoldStick(Vector2(1.f, 0.f), 30);
    m_show->Release();
    // She was led along x, so that is the coordinate in which the camera must have kept up.
    EXPECT_FLOAT_EQ(camera.GetPosition().x, Performer().GetPosition().x);
}

TEST_F(BigShowWalk, TheFirstWalkEverShowsTheHint)
{
    BigShowMoveUI& screen = WalkScreen();
    ASSERT_TRUE(screen.m_tips);
    EXPECT_TRUE(screen.m_tips->IsActiveSelf());
    // Already stored while the hint is still up, so it counts as seen even if she is never touched
    // to put it away.
    EXPECT_EQ(Prefs::GetInt(BigShowMoveUI::GUIDE_KEY), 1);
    m_show->World().Input().PointerDown(0, Vector2(100.f, 600.f));
    m_show->World().Step(2);
    EXPECT_FALSE(screen.m_tips->IsActiveSelf()) << "a touch puts it away";

    // The stored preference has to survive the relaunch. The screen found earlier belongs to the
    // previous launch, so it is looked up again afterwards.
    m_show->World().Relaunch();
    ASSERT_TRUE(m_show->StepUntilStartScreen());
    ASSERT_TRUE(m_show->TapStart());
    EXPECT_FALSE(WalkScreen().m_tips->IsActiveSelf()) << "not on a later walk";
}

// She turns from where she faced towards the next stage's facing as the squared distance closes.
TEST(BigShowWalkTurn, TurnsTowardsTheNextStagesFacingAsSheCloses)
{
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    ASSERT_TRUE(show.TapStart());
    // The turn is tested on the second walk, whose next stage faces another way; the first walk
    // and pose are played only to get there.
    ASSERT_TRUE(show.WalkToMark());
    ASSERT_TRUE(show.PoseByDrags());
    ASSERT_EQ(BigShowWorld::Stage(), EBigShowType::Move);
    const float targetYaw = BigShowWorld::Level().NextAnimData()->m_rotation.y;
    ASSERT_EQ(targetYaw, 90.f) << "the second pose is seen in profile";
    Transform& performer = BigShowWorld::Performer().GetTransform();
    const Vector3 start = performer.GetPosition();
    const Vector3 mark = BigShowWorld::Level().GetGoal()->GetPosition();
    EXPECT_EQ(BigShowWorld::Level().GetGoal(), BigShowWorld::Level().m_goals[1].Get()) << "the pose moved the mark on";
    struct Case {
        float share;  // of the straight way to the mark
        float yaw;
    };
    // The yaw is 90 degrees times the share squared: 0.7071 squared is 0.5 and gives 45, 0.9
    // squared is 0.81 and gives 72.9.
    for (const Case& c : std::vector<Case>{{0.f, 0.f}, {0.70710678f, 45.f}, {0.9f, 90.f * 0.81f}}) {
        performer.SetPosition(start + (mark - start) * c.share);
        // One frame with the finger down but no direction lets the stage work out her turn without
        // moving her from the place just set.
        show.HoldStick(Vector2(0.f), 1);
        show.Release();
        EXPECT_NEAR(Yaw(performer), c.yaw, 1.f) << c.share;
    }
}

TEST(BigShowArrow, PointsAtTheMarkOnlyWhileItIsOffTheSides)
{
    // Screen and canvas are equally wide, so a pixel is one canvas unit. The arrow then sits at
    // 720 / 2 - 60 = 300 from the middle, to the left or right.
    constexpr float Width = 720.f;
    constexpr float Canvas = 720.f;
    constexpr float Margin = 60.f;
    struct Case {
        Vector2 goal;
        bool shown;
        float x;
    };
    // A goal exactly on an edge, at 0 or 720, already counts as off the screen. Only x decides: a
    // height of 5000 shows no arrow, and the arrow takes over the goal's local height unchanged.
    for (const Case& c : std::vector<Case>{{{-40.f, 300.f}, true, -300.f},
                                           {{0.f, 900.f}, true, -300.f},
                                           {{360.f, 5000.f}, false, 0.f},  // whatever its height
                                           {{720.f, 300.f}, true, 300.f},
                                           {{1000.f, -50.f}, true, 300.f}}) {
        // The goal measured from the middle of the canvas, so that x = 360 becomes 0.
        const Vector2 local{c.goal.x - Width * 0.5f, c.goal.y - 640.f};
        const BigShowArrow::Placement placement = BigShowArrow::Place(c.goal, Vector2(360.f, 300.f), local, Width, Canvas, Margin);
        EXPECT_EQ(placement.shown, c.shown) << c.goal.x;
        EXPECT_FLOAT_EQ(placement.localPosition.x, c.x) << c.goal.x;
        EXPECT_FLOAT_EQ(placement.localPosition.y, local.y) << c.goal.x;
    }
    // From the screen's down direction, turning the way a positive turn about z goes.
    EXPECT_NEAR(BigShowArrow::Place({600.f, 300.f}, {300.f, 300.f}, {}, Width, Canvas, Margin).angle, 90.f, 1e-3f);
    EXPECT_NEAR(BigShowArrow::Place({0.f, 300.f}, {300.f, 300.f}, {}, Width, Canvas, Margin).angle, -90.f, 1e-3f);
    // Straight up is half a turn from straight down and may come out as 180 or -180, so the sign
    // is dropped.
    EXPECT_NEAR(std::abs(BigShowArrow::Place({300.f, 900.f}, {300.f, 300.f}, {}, Width, Canvas, Margin).angle), 180.f, 1e-3f);
}

// A stage's controller starts at full speed, whatever speed an earlier stage left the animator at.
TEST_F(BigShowWalk, EveryStageStartsItsAnimatorAtFullSpeed)
{
    BigShowModel& model = BigShowWorld::Performer();
    Animator& animator = *model.GetAnimator();
    // A speed other than 1, so that a reset can be told from a speed that was never touched.
    animator.SetSpeed(0.7f);
    model.InitAnimator(BigShowWorld::Level().CurrentAnimData());
    EXPECT_EQ(animator.GetSpeed(), 1.f);
    EXPECT_TRUE(animator.IsEnabled());
    model.InitAnimator(nullptr);  // no entry: nothing changes
    EXPECT_EQ(animator.GetSpeed(), 1.f);
}
