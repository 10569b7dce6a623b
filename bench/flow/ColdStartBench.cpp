#include "TestWorld.h"
#include "engine/scene/SceneManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"

#include <benchmark/benchmark.h>

namespace {
bool FirstLevelLoaded()
{
    const LevelManager* levels = LevelManager::Instance();
    return levels != nullptr && !levels->LoadedScene().empty() && !LevelFunnelMgr::Instance()->IsLevelLoading();
}
}  // namespace

// A fresh install from a new engine to the first level loaded, headless, on the shipped content:
// start scene, creation steps with the saved-data clean-up, tables, stages, music and the load.
static void BM_ColdStartToFirstLevel(benchmark::State& state)
{
    TestWorldOptions options;
    options.content = GameContent();
    options.registerGame = true;
    options.firstScene = "Boot";
    for (auto _ : state) {
        TestWorld world(options);
        if (!world.StepUntil(FirstLevelLoaded, 60)) {
            state.SkipWithError("the first level did not load");
            break;
        }
    }
}
BENCHMARK(BM_ColdStartToFirstLevel)->Unit(benchmark::kMillisecond);

// The lookup of a level far beyond the table: the loop stages repeat, so the stage asked for is
// computed, in the same time at level 1,000 as at level 100,000,000.
static void BM_LevelLookupFarBeyondTheTable(benchmark::State& state)
{
    TestWorldOptions options;
    options.content = GameContent();
    for (auto _ : state) {
        state.PauseTiming();
        TestWorld world(options);
        LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
        state.ResumeTiming();
        benchmark::DoNotOptimize(funnel->GetLevelFunnels(static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_LevelLookupFarBeyondTheTable)->Arg(1000)->Arg(10000)->Arg(10'000'000)->Arg(100'000'000)->Unit(benchmark::kMicrosecond);
