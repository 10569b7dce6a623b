/*
 * Takes the game from the command line to an exit code: it parses the options, fills an
 * EngineConfig, creates the engine with a window or headless, registers the game, loads "Boot" and
 * steps frames until a limit, a script or a quit ends the run. Whether the run is headless is
 * settled early, because the SDK defaults, clock, seed and frame limit depend on it. The exit code
 * is 0 for success, 1 for a missing window or a failed script, 2 for a bad option or unreadable
 * script, and 3 when a headless run could not save progress.
 */
#include "app/CommandLine.h"
#include "app/RegisterGame.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "sdk/debugpanel/DebugPanelOverlay.h"
#include "sdk/haptics/HapticsFlash.h"
#include "sdk/publisher/PublisherSdk.h"

#include <SDL.h>

#include <chrono>
#include <sstream>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

std::filesystem::path ExecutableDir()
{
    // The error code overload makes a failed lookup return an empty path instead of throwing. The
    // link names the running binary, so the result does not depend on the working directory.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

bool HasDisplay()
{
    // Tested first, so the offscreen driver means headless even when DISPLAY is set.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && std::string(driver) == "offscreen") {
        return false;
    }
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Steps the engine until it quits, `frames` frames ran (-1: no limit) or the script, when one is
// given, has finished, asking for each screenshot just before its frame. Screenshots of "the last
// frame" in a run without a limit are written from the last presented frame once the run ended.
int RunFrames(Engine& engine, int frames, const std::vector<ScreenshotRequest>& screenshots,
              const ScriptRunner* untilFinished)
{
    int ran = 0;
    // Everything is tested before a step, so a limit of 0 runs no frame. A null `untilFinished`
    // never ends the loop.
    while (!engine.HasQuit() && (frames < 0 || ran < frames) && !(untilFinished && untilFinished->IsFinished())) {
        const int frame = ran + 1;
        for (const ScreenshotRequest& shot : screenshots) {
            // A request without a frame number matches the last one, such as 600 of 600. With a
            // limit of -1 it never matches, because `frame` starts at 1, and it is handled after
            // the loop.
            if (shot.frame ? *shot.frame == frame : frame == frames) {
                ScreenCapture::CaptureScreenshot(shot.path);
            }
        }
        engine.Step();
        ++ran;
    }
    RenderSystem* render = engine.GetSystem<RenderSystem>();
    for (const ScreenshotRequest& shot : screenshots) {
        if (render == nullptr) {
            Log::Error("main: nothing is drawn, so " + shot.path.string() + " was not written");
        } else if (!shot.frame && frames < 0) {
            ScreenCapture::CaptureScreenshot(shot.path);
            ScreenCapture::WritePending(render->Device().GetScreenTarget());
        } else if (shot.frame && *shot.frame > ran) {
            Log::Warning("main: " + shot.path.string() + " asked for frame " + std::to_string(*shot.frame) +
                         ", but the run ended after frame " + std::to_string(ran));
        }
    }
    return ran;
}

// "x,y,w,h" in screen pixels from the bottom left.
std::optional<Rect> ParseSafeArea(const std::string& text)
{
    std::istringstream in(text);
    Rect area;
    char a = 0;
    char b = 0;
    char c = 0;
    in >> area.x >> a >> area.y >> b >> area.width >> c >> area.height;
    // Reaching the end of the text is required, so "0,0,10,20,5" is refused, and so is a trailing
    // blank. The origin may be negative, but the width and height must be above 0.
    if (in.fail() || !in.eof() || a != ',' || b != ',' || c != ',' || area.width <= 0.f || area.height <= 0.f) {
        return std::nullopt;
    }
    return area;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "ballet: %s\n%s", parsed.error.c_str(), parsed.usage.c_str());
        return 2;
    }
    const CommandLine& options = *parsed.options;
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // Set before the first message below, so the chosen level applies to that one as well.
    if (options.logLevel) {
        Log::SetConsoleLevel(*options.logLevel);
    }
    bool headless = options.headless;
    if (!headless && !HasDisplay()) {
        Log::Info("main: no display found, running headless");
        headless = true;
    }
    PublisherSdkOptions sdkOptions = PublisherSdkOptions::Defaults(headless);
    for (std::size_t i = 0; i + 1 < options.extra.size(); i += 2) {
        std::string error;
        // Each pair was checked during parsing against a throwaway object; here it overrides the
        // defaults of the chosen mode.
        if (options.extra[i].starts_with("--sdk-") && !sdkOptions.Apply(options.extra[i], options.extra[i + 1], error)) {
            std::fprintf(stderr, "ballet: %s\n", error.c_str());
            return 2;
        }
    }

    EngineConfig config;
    if (const auto safeArea = options.Extra("--safe-area")) {
        config.safeArea = ParseSafeArea(*safeArea);
        if (!config.safeArea) {
            std::fprintf(stderr, "ballet: --safe-area needs x,y,width,height\n");
            return 2;
        }
    }
    config.headless = headless;
    config.rendering = true;
    if (headless) {
        // Without "--dt" the step already in the config stays.
        config.fixedStep = options.frameSeconds.value_or(config.fixedStep);
        if (options.utcStartTicks) {
            config.clock = std::make_unique<ManualClock>(*options.utcStartTicks);
        }
    } else if (options.frameSeconds || options.utcStartTicks) {
        Log::Warning("main: --dt and --utc set the clock of headless runs only; the window keeps real time");
    }
    if (const auto size = options.Size()) {
        // A window opens at that size; headless it is the size of the faked device's screen.
        (headless ? config.screen : config.windowSize) = *size;
    }
    // An empty path can only mean the option was not given, since the parser refuses empty values
    // for it.
    config.dataDir = options.dataDir.empty() ? Paths::DefaultPersistentData() : options.dataDir;
    config.contentDir = Paths::FindContent(options.contentDir, ExecutableDir());
    config.memoryMb = options.memoryMb > 0 ? options.memoryMb : Application::ReadMemoryFromSystem();
    config.language = options.language;
    config.offline = options.offline;
    config.decodeAudio = !options.Extra("--no-audio-decode").has_value();
    // A headless run without "--seed" keeps the config's fixed default, so it can be repeated; a
    // window gets a new seed from the clock.
    if (options.seed) {
        config.seed = *options.seed;
    } else if (!headless) {
        config.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    if (headless) {
        QuitSignals::Install();  // Ctrl+C and SIGTERM save and quit as closing the window does
    }
    // The config is moved into the engine, so later code reads settings through engine.Config().
    Engine engine(std::move(config));
    RenderSystem* render = engine.GetSystem<RenderSystem>();
    // Only a window run needs a renderer to go on. Headless continues without one, and RunFrames
    // then logs an error for each screenshot.
    if (!headless && render == nullptr) {
        std::fprintf(stderr, "ballet: no window with OpenGL 3.3 could be opened (see the log); try --headless\n");
        return 1;
    }
    if (render != nullptr && options.Extra("--render")) {
        render->SetRenderEveryFrame(true);
    }
    PublisherSdk::Install(engine, sdkOptions);
    if (options.Extra("--haptics-flash")) {
        HapticsFlash::Install(engine);
    }
#ifdef GAME_DEBUG_TOOLS
    DebugPanelOverlay::Install(engine, options.Extra("--debug-panel").has_value());
#endif
    Log::Info("main: seed " + std::to_string(engine.Config().seed) + ", data folder " +
              engine.Config().dataDir.string());
    RegisterGame();
    SceneManager::LoadScene("Boot");
    ScriptRunner* script = nullptr;
    if (!options.script.empty()) {
        auto runner = ScriptRunner::FromFile(options.script);
        if (!runner) {
            std::fprintf(stderr, "ballet: cannot read the script %s\n", options.script.string().c_str());
            return 2;
        }
        // `runner` has been moved from, so the script's state is read through the installed object
        // from here on.
        script = &ScriptRunner::Install(std::move(runner));
    }

    // Headless, a script without a frame count runs to its end.
    const bool untilScriptEnds = headless && script != nullptr && !options.frames;
    // "--frames" wins if given. Otherwise a headless run stops after 600 frames, or at the
    // script's end when there is one, and a window has no limit, even after its script has
    // finished.
    const int frames = options.frames.value_or(headless && !untilScriptEnds ? 600 : -1);
    const int ran = RunFrames(engine, frames, options.screenshots, untilScriptEnds ? script : nullptr);
    // When the run ended by its limit or script, quitting is requested here and one more step runs
    // with that request in place; it is not counted in `ran`.
    if (!engine.HasQuit()) {
        Application::Quit();
        engine.Step();
    }
    Log::Info("main: ran " + std::to_string(ran) + " frames");
    // Checked before the script's result, so a failed save gives 3 even if the script failed too.
    if (headless && Prefs::HasFailedToSave()) {
        const std::string problem = Prefs::SaveProblem();
        Log::Error("main: progress could not be saved this session" + (problem.empty() ? "" : ": " + problem));
        return 3;
    }
    return script != nullptr && script->Failed() ? 1 : 0;
}
