#pragma once
#include "TestWorld.h"

#include <benchmark/benchmark.h>

#include <memory>

// A headless world on the game's content that draws; null (the benchmark skipped) where no
// context can be made.
std::unique_ptr<TestWorld> RenderingWorld(benchmark::State& state);

// Milliseconds per frame over `frames` renders of the screen with read-back; with `step`, each
// frame first runs the frame loop (simulation, layout) as a played frame does.
double MillisecondsPerFrame(TestWorld& world, int frames, bool step = false);
