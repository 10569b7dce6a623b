#include "dancer/IKRootBase.h"
#include "engine/input/InputInjector.h"
#include "engine/render/RenderSystem.h"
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
    InputInjector& input = world.Input();
    input.PointerDown(0, from);
    input.PointerMove(0, from + Vector2(0.f, 24.f));
    world.Step(3);
    // Headless worlds draw only when asked; a frame on a device draws every time.
    RenderSystem* render = world.GetEngine().GetSystem<RenderSystem>();
    if (render == nullptr) {
        state.SkipWithError("no renderer");
        return;
    }
    render->SetRenderEveryFrame(true);
    int frame = 0;
    for (auto _ : state) {
        // Back and forth between the start and a point short of the goal, so the level never finishes.
        const float share = 0.2f + 0.3f * static_cast<float>(frame % 20) / 20.f;
        input.PointerMove(0, from + (towards - from) * share);
        world.Step();
        ++frame;
    }
    input.PointerUp(0, from);
    world.Step(2);
}
BENCHMARK(BM_PoseLevel_Frame)->Unit(benchmark::kMillisecond);
