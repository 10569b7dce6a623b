/*
 * Measures one world step over 100 or 1000 components that each rotate in Update and keep one
 * endless routine waiting. The scene is built before the timed loop, so only stepping counts.
 */
#include "TestWorld.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

namespace {
class Spinner : public Component {
public:
    void Update() override { GetTransform().Rotate({0.f, 1.f, 0.f}); }
    Routine Tick()
    {
        for (;;) {
            co_await WaitFrame();
        }
    }
};
}  // namespace

// One headless frame over a scene of updating components with running routines.
static void BM_FrameLoop(benchmark::State& state)
{
    TestWorld world;
    const int count = static_cast<int>(state.range(0));
    GameObject& root = GameObject::Create("Root");
    for (int i = 0; i < count; ++i) {
        auto& spinner = GameObject::Create("S" + std::to_string(i), &root.GetTransform()).AddComponent<Spinner>();
        spinner.StartRoutine(spinner.Tick());
    }
    for (auto _ : state) {
        world.Step();
    }
    // Counts spinner-frames, so 10 iterations over 100 spinners report 1000 items and the two
    // sizes compare per object.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameLoop)->Arg(100)->Arg(1000);
