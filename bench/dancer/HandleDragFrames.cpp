/*
 * Presses a handle and holds it, then times one pointer move and one world step per iteration,
 * keeping the press and release outside the timed loop.
 */
#include "bench/dancer/HandleDragFrames.h"

#include "engine/input/InputInjector.h"
#include "engine/render/RenderSystem.h"

void RunHandleDragFrames(benchmark::State& state, TestWorld& world, Vector2 from, Vector2 towards)
{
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
        // The share climbs from 0.2 to 0.485 over 20 frames, then jumps back, staying below
        // half-way.
        const float share = 0.2f + 0.3f * static_cast<float>(frame % 20) / 20.f;
        input.PointerMove(0, from + (towards - from) * share);
        world.Step();
        ++frame;
    }
    input.PointerUp(0, from);
    world.Step(2);
}
