/*
 * Builds the drawing world that the render benchmarks share and takes the mean wall-clock time of
 * its frames. A caller must stop when it gets no world.
 */
#include "RenderBenchWorld.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"

#include <chrono>

std::unique_ptr<TestWorld> RenderingWorld(benchmark::State& state)
{
    TestWorldOptions options;
    options.rendering = true;
    options.content = GameContent();   // the dancer model, the particle sprites
    options.registerGame = true;       // its solver component
    auto world = std::make_unique<TestWorld>(options);
    // The world is built with rendering on first; returning null here also destroys it.
    if (RenderDevice::Current() == nullptr) {
        state.SkipWithError("no OpenGL context");
        return nullptr;
    }
    return world;
}

double MillisecondsPerFrame(TestWorld& world, int frames, bool step)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        if (step) {
            world.Step();
        }
        benchmark::DoNotOptimize(world.RenderScreen());
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    // For example, 60 frames in 300 ms give 5; `frames` must be above zero.
    return elapsed.count() / frames;
}
