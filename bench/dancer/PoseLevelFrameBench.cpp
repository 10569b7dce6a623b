#include "bench/dancer/HandleDragFrames.h"
#include "dancer/IKRootBase.h"
#include "support/game/PoseLevelWorld.h"

#include <benchmark/benchmark.h>

#include <vector>

// One whole frame of a pose level in play on the shipped game, drawn at 720 x 1280: the pointer
// drags a handle (input and its event routing), the level, the rig and the screens update, routines
// and tweens run, the biped IK solves, the handles follow their bones and the frame is rendered.
static void BM_PoseLevel_Frame(benchmark::State& state)
{
    PoseLevelWorld game(2, true);
    TestWorld& world = game.World();
    if (!game.StepUntilStartScreen()) {
        state.SkipWithError("no start screen");
        return;
    }
    game.TapStart();
    if (!game.StepUntilHandlesShown()) {
        state.SkipWithError("no handles");
        return;
    }
    world.StepSeconds(2.5f);
    const std::vector<IKRootBase*> targets = PoseLevelWorld::DraggableTargets();
    IKRootBase& held = *targets.back();
    const Vector2 from = PoseLevelWorld::HandleOnScreen(held);
    const Vector2 towards = PoseLevelWorld::GoalOnScreen(held);
    RunHandleDragFrames(state, world, from, towards);
}
BENCHMARK(BM_PoseLevel_Frame)->Unit(benchmark::kMillisecond);
