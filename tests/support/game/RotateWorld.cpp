/*
 * Plays a pirouette level through injected touches. The launch happens in the constructor;
 * StepUntilReady must succeed before the other calls, because Game() dereferences the current
 * instance unchecked, and StartSpinning comes before any steering. SteerOntoMark then works as a
 * closed loop: it measures the floor distance to the mark, pushes the stick for the frames that
 * distance needs, lets go and measures again. The stick's press state lives in m_finger and
 * carries over between calls.
 */
#include "support/game/RotateWorld.h"

#include "support/game/LevelEndAnswers.h"
#include "support/game/MiniGameLaunch.h"
#include "support/game/StickFinger.h"

#include "engine/input/InputInjector.h"
#include "engine/input/ScreenPointOf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "flow/LevelFunnelMgr.h"
#include "minigames/rotate/MiniGame_Rotate.h"
#include "minigames/rotate/MiniRotateUI.h"
#include "sdk/joystick/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// A first touch well above the joystick and below the top bar.
const Vector2 StartTap{360.f, 700.f};
// The floor distance covered in one frame, taking MOVE_RATIO as units per second and 60 frames a
// second.
constexpr float StepPerFrame = MiniGame_Rotate::MOVE_RATIO / 60.f;
constexpr float ArrivedWithin = 0.03f;  // well inside the mark's reach of 0.1
constexpr int MaxSteeringTries = 12;

// Height is left out, so a mark above or below her feet does not count as farther away.
float FloorDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

RotateWorld::RotateWorld(int level, bool rendering) : m_world(LaunchGameOnLevel(level, rendering)) {}

RotateWorld::~RotateWorld() = default;

MiniGame_Rotate& RotateWorld::Game() { return *MiniGame_Rotate::Instance(); }

bool RotateWorld::StepUntilReady(int maxFrames)
{
    return StepUntilLevelReady(
        *m_world,
        [] {
            const MiniGame_Rotate* game = MiniGame_Rotate::Instance();
            // An instance already marked for destruction is refused, so a game on its way out is
            // not taken for the one that is ready.
            return game != nullptr && game->Dancer() != nullptr && !game->GetGameObject().IsPendingDestroy();
        },
        maxFrames);
}

bool RotateWorld::StartSpinning()
{
    m_world->Input().Tap(StartTap);
    return m_world->StepUntil([] { return Game().State() == eMiniGameState::rotate; }, 60);
}

Vector2 RotateWorld::StickCentre() const
{
    const MiniRotateUI& screen = *Game().ui;
    // Falls back to the screen's origin when the joystick has no point on the screen.
    return ScreenPointOf(screen.joystickPos->GetGameObject()).value_or(Vector2(0.f));
}

void RotateWorld::HoldStick(Vector2 floorDirection, int frames)
{
    m_finger.Hold(*m_world, StickCentre(), Game().ui->joystick->m_range, floorDirection, frames);
}

void RotateWorld::Release() { m_finger.Release(*m_world); }

int RotateWorld::FramesToMark()
{
    const MiniGame_Rotate& game = Game();
    // Rounds up, so a started step counts as a whole frame: with a step of 0.05, a distance of
    // 0.12 gives 3.
    return static_cast<int>(std::ceil(FloorDistance(game.player->GetPosition(), game.TargetPosition()) / StepPerFrame));
}

bool RotateWorld::SteerOntoMark()
{
    MiniGame_Rotate& game = Game();
    // Success is a rise over this count, so hits from earlier marks do not matter.
    const int hitsBefore = game.CompleteTimes();
    for (int tries = 0; tries < MaxSteeringTries; ++tries) {
        if (game.CompleteTimes() > hitsBefore) {
            return true;  // counted on her way through
        }
        if (game.IsCollapsing() || game.IsWin()) {
            ADD_FAILURE() << "RotateWorld->SteerOntoMark: the level ended before she reached the mark";
            return false;
        }
        const Vector3 dancer = game.player->GetPosition();
        const Vector3 mark = game.TargetPosition();
        const float distance = FloorDistance(dancer, mark);
        if (distance > ArrivedWithin) {
            // The press and the drag's first move take a frame each before she moves.
            const int frames = std::max(1, static_cast<int>(std::floor(distance / StepPerFrame)));
            HoldStick(Vector2(mark.x - dancer.x, mark.z - dancer.z), frames);
            // Letting go ends the push and steps one more frame, so the next try measures her
            // after the release and presses afresh at the centre.
            Release();
            continue;
        }
        // She is close enough and the stick is free. Waiting one frame more than the hit test's
        // interval lets at least one test fall inside the wait.
        const bool counted = m_world->StepUntil([&game, hitsBefore] { return game.CompleteTimes() > hitsBefore; },
                                                MiniGame_Rotate::HitTestEveryFrames + 1);
        if (counted) {
            return true;
        }
    }
    // Reached when all tries are used up, whether she kept missing the mark or stood on it without
    // being counted.
    ADD_FAILURE() << "RotateWorld->SteerOntoMark: she stops " << FloorDistance(game.player->GetPosition(), game.TargetPosition())
                  << " from the mark";
    return false;
}

bool RotateWorld::AnswerLevelEndUntil(const std::function<bool()>& done, int maxFrames)
{
    // The parent of the game's screen is looked up at the time of the call, not stored, so a game
    // that has gone gives null instead of a stale pointer.
    const auto screens = []() -> Transform* {
        MiniGame_Rotate* game = MiniGame_Rotate::Instance();
        return game != nullptr && game->ui ? game->ui->GetTransform().GetParent() : nullptr;
    };
    return LevelEndAnswers::AnswerUntil(*m_world, screens, done, maxFrames);
}
