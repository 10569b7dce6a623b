#pragma once
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

// Whole frames drawn at 720 x 1280 while the pointer holds a handle and drags it back and forth
// between its place and a point short of its goal, so the pose never finishes; each benchmark
// iteration is one frame. Without a renderer the benchmark is skipped with an error.
void RunHandleDragFrames(benchmark::State& state, TestWorld& world, Vector2 from, Vector2 towards);
