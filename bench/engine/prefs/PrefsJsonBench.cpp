#include "engine/prefs/PrefsJson.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

// Decoding a save of n level records: one pass, so 1.5 million keys take about 7.5 times as long as
// 200,000 (the map's log aside), never the square.
static void BM_DecodeSaveWithManyKeys(benchmark::State& state)
{
    PrefsMap values;
    for (int level = 1; level <= state.range(0); ++level) {
        values.emplace("Pose_Level_" + std::to_string(level), level % 4);
    }
    const std::string text = engine::detail::PrefsJson::Encode(values);
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(engine::detail::PrefsJson::Decode(text, error));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DecodeSaveWithManyKeys)->Arg(200'000)->Arg(1'500'000)->Unit(benchmark::kMillisecond);
