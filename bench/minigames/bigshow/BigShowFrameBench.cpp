#include "dancer/IKRootBase.h"
#include "engine/input/InputInjector.h"
#include "engine/render/RenderSystem.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "support/game/BigShowWorld.h"
#include "support/game/HandleDrags.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
// Headless worlds draw only when asked; a frame on a device draws every time.
bool RenderEveryFrame(TestWorld& world)
{
    RenderSystem* render = world.GetEngine().GetSystem<RenderSystem>();
    if (render == nullptr) {
        return false;
    }
    render->SetRenderEveryFrame(true);
    return true;
}
}  // namespace

// One whole frame of a show's pose stage on the shipped game, drawn at 720 x 1280: the pointer
// drags a handle, the show's level and its stage, the rig and the screens update, routines and
// tweens run, the biped IK solves, the stage light follows her and the frame is rendered.
static void BM_BigShow_PoseFrame(benchmark::State& state)
{
    BigShowWorld show(10, true);
    TestWorld& world = show.World();
    if (!show.StepUntilStartScreen() || !show.TapStart() || !show.WalkToMark() || !show.StepUntilHandlesShown()) {
        state.SkipWithError("the show did not reach its first pose");
        return;
    }
    world.StepSeconds(2.5f);
    BigShowModel& performer = BigShowWorld::Performer();
    const HandleDrags::PosedDancer posed{performer.GetCharacter(), performer.TargetPose()};
    const std::vector<IKRootBase*> targets = HandleDrags::DraggableTargets({posed});
    IKRootBase& held = *targets.back();
    const Vector2 from = HandleDrags::HandleOnScreen(held);
    const Vector2 towards = HandleDrags::GoalOnScreen(held, posed);
    InputInjector& input = world.Input();
    input.PointerDown(0, from);
    input.PointerMove(0, from + Vector2(0.f, 24.f));
    world.Step(3);
    if (!RenderEveryFrame(world)) {
        state.SkipWithError("no renderer");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // Back and forth between the start and a point short of the goal, so the pose never finishes.
        const float share = 0.2f + 0.3f * static_cast<float>(frame % 20) / 20.f;
        input.PointerMove(0, from + (towards - from) * share);
        world.Step();
        ++frame;
    }
    input.PointerUp(0, from);
    world.Step(2);
}
BENCHMARK(BM_BigShow_PoseFrame)->Unit(benchmark::kMillisecond);

// One whole frame of a show's walk: the finger holds the joystick, she walks and turns, the camera
// and the stage light follow her, the marker turns to her and the frame is rendered.
static void BM_BigShow_WalkFrame(benchmark::State& state)
{
    BigShowWorld show(10, true);
    TestWorld& world = show.World();
    if (!show.StepUntilStartScreen() || !show.TapStart()) {
        state.SkipWithError("the show did not start");
        return;
    }
    if (!RenderEveryFrame(world)) {
        state.SkipWithError("no renderer");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // Side to side across the front of the stage, never onto a mark.
        show.HoldStick(Vector2((frame / 60) % 2 == 0 ? 1.f : -1.f, 0.f), 1);
        ++frame;
    }
    show.Release();
}
BENCHMARK(BM_BigShow_WalkFrame)->Unit(benchmark::kMillisecond);
