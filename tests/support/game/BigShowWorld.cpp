/*
 * Launches the game on a show's level and plays the show through the input system, as a finger
 * would. The usual order is StepUntilStartScreen, TapStart, then WalkToMark in the Move stage and
 * PoseByDrags in the Pose stage. Progress is read from the current BigShowLevel, so the accessors
 * and the playing methods need one to exist; StepUntilStartScreen and StepUntilStage can wait for
 * it. The walk and the pose both work by feedback: act, let frames pass, look at the result and
 * try again up to a limit.
 */
#include "support/game/BigShowWorld.h"

#include "support/game/HandleDrags.h"
#include "support/game/MiniGameLaunch.h"
#include "support/game/StickFinger.h"
#include "support/TempDir.h"

#include "engine/input/InputInjector.h"
#include "engine/input/ScreenPointOf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "dancer/AnchorCtlUI.h"
#include "dancer/IKRootBase.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowMoveUI.h"
#include "minigames/bigshow/BigShowPoseState.h"
#include "minigames/bigshow/BigShowPoseUI.h"
#include "minigames/bigshow/BigShowStartUI.h"
#include "engine/ui/Button.h"
#include "sdk/joystick/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {
// The floor distance covered in one frame at full stick, taking MOVE_RATIO as a speed per second
// at 60 frames a second.
constexpr float StepPerFrame = BigShowModel::MOVE_RATIO / 60.f;
constexpr float ArrivedWithin = 0.1f;  // inside the arrival reach of sqrt(0.05)
constexpr int MaxWalkTries = 12;

// Height is left out: the walk is judged on the x and z axes alone.
float FloorDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Holds one dancer, or none while the model or its target pose is absent; an empty list gives the
// drag helpers nothing to move.
std::vector<HandleDrags::PosedDancer> PosedPerformer()
{
    BigShowModel* model = BigShowLevel::Instance()->GetBigShowModel();
    if (model == nullptr || model->TargetPose() == nullptr) {
        return {};
    }
    return {{model->GetCharacter(), model->TargetPose()}};
}

// The cast is unchecked, so it relies on the state kept for Pose being a BigShowPoseState.
BigShowPoseState* PoseStage()
{
    return static_cast<BigShowPoseState*>(BigShowLevel::Instance()->GetState(EBigShowType::Pose).get());
}

BigShowMoveUI* WalkScreen()
{
    GameObject* root = BigShowLevel::Instance()->GetRootByShowType(EBigShowType::Move);
    return root != nullptr ? root->GetComponentInChildren<BigShowMoveUI>(true) : nullptr;
}
}  // namespace

BigShowWorld::BigShowWorld(int level, bool rendering) : m_world(LaunchGameOnLevel(level, rendering)) {}

// Runs the game on a temporary copy of the whole content with one show's configuration replaced,
// so the shipped files stay untouched. This form doesn't render.
BigShowWorld::BigShowWorld(int level, int show, const std::string& config) : m_content(std::make_unique<TempDir>())
{
    const std::filesystem::path content = *m_content / "content";
    std::filesystem::copy(GameContent(), content, std::filesystem::copy_options::recursive);
    // The stream is a temporary: it is closed at the end of this statement, so the configuration
    // is fully written before the launch reads it.
    std::ofstream(content / "resources/GLD/BigShows" / ("BigShowConfigData_" + std::to_string(show) + ".json")) << config;
    m_world = LaunchGameOnLevel(level, false, content);
}

BigShowWorld::~BigShowWorld() = default;

BigShowLevel& BigShowWorld::Level() { return *BigShowLevel::Instance(); }

BigShowModel& BigShowWorld::Performer() { return *Level().GetBigShowModel(); }

EBigShowType BigShowWorld::Stage() { return Level().GetStateMachine()->GetCurrentState(); }

bool BigShowWorld::StepUntilStartScreen(int maxFrames)
{
    return StepUntilLevelReady(
        *m_world,
        [] {
            // Stage() goes through the level and its state machine, so both are checked before it
            // is called. A level already marked for destruction doesn't count, as it is on its way
            // out.
            const BigShowLevel* level = BigShowLevel::Instance();
            return level != nullptr && !level->GetGameObject().IsPendingDestroy() && level->GetBigShowModel() != nullptr &&
                   level->GetStateMachine() != nullptr && Stage() == EBigShowType::Start;
        },
        maxFrames);
}

bool BigShowWorld::TapStart()
{
    GameObject* root = Level().GetRootByShowType(EBigShowType::Start);
    BigShowStartUI* screen = root != nullptr ? root->GetComponentInChildren<BigShowStartUI>(true) : nullptr;
    if (screen == nullptr || !screen->m_startButton) {
        ADD_FAILURE() << "BigShowWorld->TapStart: no start button";
        return false;
    }
    const auto point = ScreenPointOf(screen->m_startButton->GetGameObject());
    if (!point) {
        ADD_FAILURE() << "BigShowWorld->TapStart: the start button is not on the screen";
        return false;
    }
    m_world->Input().Tap(*point);
    // The tap is only queued at this point; the show leaving the Start stage within 60 frames is
    // what proves that the button took it.
    return m_world->StepUntil([] { return Stage() != EBigShowType::Start; }, 60);
}

bool BigShowWorld::StepUntilStage(EBigShowType type, int maxFrames)
{
    return m_world->StepUntil([type] { return BigShowLevel::Instance() != nullptr && Stage() == type; }, maxFrames);
}

// Falls back to (0, 0) when there is no walk screen or stick, or when the stick has no point on
// the screen.
Vector2 BigShowWorld::StickCentre() const
{
    const BigShowMoveUI* screen = WalkScreen();
    return screen != nullptr && screen->joystick ? ScreenPointOf(screen->joystick->GetGameObject()).value_or(Vector2(0.f))
                                                 : Vector2(0.f);
}

// The finger's reach is a share of the stick's range: a range of 80 with a deflection of 0.5 puts
// it 40 from the centre. Needs the walk screen to exist. Tests that hold the stick themselves end
// the touch with Release.
void BigShowWorld::HoldStick(Vector2 floorDirection, int frames, float deflection)
{
    m_finger.Hold(*m_world, StickCentre(), WalkScreen()->joystick->m_range * deflection, floorDirection, frames);
}

void BigShowWorld::Release() { m_finger.Release(*m_world); }

// Walks in measured legs: each try takes the distance still left, holds the stick towards the mark
// for about that long, lets go and sees whether the stage ends. Later tries correct what the
// earlier ones missed.
bool BigShowWorld::WalkToMark()
{
    const Transform* goal = Level().GetGoal();
    if (goal == nullptr || Stage() != EBigShowType::Move) {
        ADD_FAILURE() << "BigShowWorld->WalkToMark: no walk with a mark runs";
        return false;
    }
    // Copied before the walk, so that later tries and the failure message don't depend on the goal
    // object.
    const Vector3 mark = goal->GetPosition();
    for (int tries = 0; tries < MaxWalkTries && Stage() == EBigShowType::Move; ++tries) {
        const Vector3 at = Performer().GetTransform().GetPosition();
        const float distance = FloorDistance(at, mark);
        // Rounds down so as to stop short of the mark and not run past it. If a frame covered
        // 0.05, a distance of 1.02 would be 20.4 frames, held for 20. The minimum of 1 keeps a
        // very short leg from becoming no touch at all.
        const int frames = distance > ArrivedWithin ? std::max(1, static_cast<int>(std::floor(distance / StepPerFrame))) : 1;
        // Once close enough, the stick is touched without a direction, so she isn't sent past the
        // mark.
        HoldStick(distance > ArrivedWithin ? Vector2(mark.x - at.x, mark.z - at.z) : Vector2(0.f), frames);
        Release();
        // Arrival shows as a change of stage, which gets 90 frames after the release before
        // another leg is tried.
        if (m_world->StepUntil([] { return Stage() != EBigShowType::Move; }, 90)) {
            return true;
        }
    }
    ADD_FAILURE() << "BigShowWorld->WalkToMark: she stops " << FloorDistance(Performer().GetTransform().GetPosition(), mark)
                  << " from the mark";
    return false;
}

bool BigShowWorld::StepUntilHandlesShown(int maxFrames)
{
    // Ready means that the pose panel is active, its scale animation is over at full size, and the
    // first handle accepts drags. The stage is tested first because PoseStage() is only of use
    // during Pose.
    const auto ready = [] {
        const BigShowPoseState* pose = Stage() == EBigShowType::Pose ? PoseStage() : nullptr;
        const BigShowPoseUI* ui = pose != nullptr ? pose->GetUI() : nullptr;
        if (ui == nullptr || !ui->m_poseRoot || !ui->m_poseRoot->IsActiveInHierarchy()) {
            return false;
        }
        const GameObject& panel = *ui->m_poseRoot;
        const std::vector<IKRootBase*> targets = HandleDrags::DraggableTargets(PosedPerformer());
        return !Tween::IsTweening(panel.GetTransform()) && panel.GetTransform().GetLocalScale().x == 1.f && !targets.empty() &&
               !targets.front()->CtlUI()->IsDragDisabled();
    };
    if (m_world->StepUntil(ready, maxFrames)) {
        return true;
    }
    ADD_FAILURE() << "BigShowWorld->StepUntilHandlesShown: the pose never took drags";
    return false;
}

std::size_t BigShowWorld::DragAllToGoals()
{
    // The callback lets the dragging stop once the pose has been accepted, with handles possibly
    // still left over. The result is the number of handles covered.
    return HandleDrags::DragAllToGoals(*m_world, PosedPerformer(), [] { return PoseStage()->IsEnd(); });
}

// Repeats whole passes over the handles, as one pass may not complete the match. It succeeds only
// when the show has also left the Pose stage, so the caller can go straight on to the next one.
bool BigShowWorld::PoseByDrags(int attempts)
{
    if (!StepUntilHandlesShown()) {
        return false;
    }
    std::size_t covered = 0;
    for (int i = 0; i < attempts && !PoseStage()->IsEnd(); ++i) {
        covered = DragAllToGoals();
        // Two frames for the stage to judge the pose before IsEnd is asked again.
        m_world->Step(2);
    }
    // The count in the message is that of the last pass, not a sum over the attempts.
    if (!PoseStage()->IsEnd()) {
        ADD_FAILURE() << "BigShowWorld->PoseByDrags: the match stays at " << Performer().CheckPoseProgress() << " with "
                      << covered << " handles covered";
        return false;
    }
    // An accepted pose doesn't change the stage at once, so the move to the next one gets up to
    // 900 frames.
    return m_world->StepUntil([] { return Stage() != EBigShowType::Pose; }, 900);
}
