#include "bench/dancer/HandleDragFrames.h"
#include "dancer/IKRootBase.h"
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
// tweens run, the biped IK solves, the stage light follows her and the frame is rendered: the twin
// of the pose level's frame.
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
    RunHandleDragFrames(state, world, from, towards);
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
