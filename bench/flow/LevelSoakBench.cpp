#include "TempDir.h"
#include "app/RegisterGame.h"
#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "sdk/publisher/PublisherSdk.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <malloc.h>
#include <unistd.h>

namespace {

// Resident memory of this process in MB, as the system counts it.
double ResidentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The most memory this process has had resident so far, in MB.
double PeakResidentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// Heap bytes in use in MB: the finer figure, untouched by pages the allocator keeps.
double HeapInUseMb() { return static_cast<double>(::mallinfo2().uordblks) / (1024.0 * 1024.0); }

bool LevelLoaded()
{
    const LevelManager* levels = LevelManager::Instance();
    const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    return levels != nullptr && funnel != nullptr && !levels->LoadedScene().empty() && !funnel->IsLevelLoading();
}

bool StepUntil(Engine& engine, bool (*done)(), int maxFrames)
{
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        engine.Step();
    }
    return done();
}

}  // namespace

// Thousands of levels headless, set up as the game's own headless run is (file preferences, the
// SDK stand-in, a script running throughout): each level loads, plays a second and is skipped,
// which reports to the SDK and advances. Memory at level 100 and at the last level must match.
static void BM_SoakLevelsHeadless(benchmark::State& state)
{
    const int lastLevel = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TempDir data;
        EngineConfig config;
        config.headless = true;
        config.dataDir = data.Path();
        config.contentDir = CONTENT_SOURCE_DIR;
        Log::SetConsoleEnabled(false);
        Engine engine(std::move(config));
        PublisherSdk::Install(engine, PublisherSdkOptions::Defaults(true));
        RegisterGame();
        SceneManager::LoadScene("Boot");
        ScriptRunner::Install(std::make_unique<ScriptRunner>("wait 100000000\nexpect-log \"Engine->Quit\"\n", "soak"));

        // Memory is read once each level has loaded and played. Levels of different kinds hold
        // different scenes, so besides levels 100 and the last, the means over levels 101-200 and
        // over the last hundred compare like with like.
        const int firstWindowEnd = std::min(100, lastLevel);
        double residentAtFirst = 0.0;
        double peakAtFirst = 0.0;
        double windowStart = 0.0;
        double windowEnd = 0.0;
        for (int level = 1; level <= lastLevel; ++level) {
            if (!StepUntil(engine, &LevelLoaded, 600)) {
                state.SkipWithError(("level " + std::to_string(level) + " did not load").c_str());
                return;
            }
            for (int frame = 0; frame < 60; ++frame) {
                engine.Step();
            }
            const double resident = ResidentMb();
            if (level == firstWindowEnd) {
                residentAtFirst = resident;
                peakAtFirst = PeakResidentMb();
            }
            windowStart += level > firstWindowEnd && level <= firstWindowEnd + 100 ? resident / 100.0 : 0.0;
            windowEnd += level > lastLevel - 100 ? resident / 100.0 : 0.0;
            GlobalEvent::DispatchEvent("SkipFunnel");
        }
        const double residentAtLast = ResidentMb();
        const double peakAtLast = PeakResidentMb();
        std::printf("level %d: RSS %.1f MB, peak so far %.1f MB\nlevel %d: RSS %.1f MB (%+.2f %%), peak so far %.1f MB (%+.2f %%)\n"
                    "mean of levels %d-%d: RSS %.1f MB; mean of levels %d-%d: RSS %.1f MB (%+.2f %%); heap in use %.1f MB\n",
                    firstWindowEnd, residentAtFirst, peakAtFirst, lastLevel, residentAtLast,
                    100.0 * (residentAtLast - residentAtFirst) / residentAtFirst, peakAtLast,
                    100.0 * (peakAtLast - peakAtFirst) / peakAtFirst, firstWindowEnd + 1, firstWindowEnd + 100, windowStart,
                    lastLevel - 99, lastLevel, windowEnd, 100.0 * (windowEnd - windowStart) / windowStart, HeapInUseMb());
        state.counters["rss_level_100_mb"] = residentAtFirst;
        state.counters["rss_last_level_mb"] = residentAtLast;
        Log::SetConsoleEnabled(true);
    }
}
BENCHMARK(BM_SoakLevelsHeadless)->Arg(1000)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);
