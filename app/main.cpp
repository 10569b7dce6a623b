#include "app/CommandLine.h"
#include "app/RegisterGame.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneManager.h"
#include "sdk/haptics/Haptics.h"
#include "sdk/publisher/PublisherSdk.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

std::filesystem::path ExecutableDir()
{
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

bool HasDisplay()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && std::string(driver) == "offscreen") {
        return false;
    }
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

ELogLevel ParseLogLevel(const std::string& name)
{
    if (name == "verbose") {
        return ELogLevel::Verbose;
    }
    if (name == "warning") {
        return ELogLevel::Warning;
    }
    if (name == "error") {
        return ELogLevel::Error;
    }
    return ELogLevel::Info;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "ballet: %s\n", parsed.error.c_str());
        return 2;
    }
    const CommandLine& options = *parsed.options;
    if (!options.logLevel.empty()) {
        Log::SetConsoleLevel(ParseLogLevel(options.logLevel));
    }
    bool headless = options.headless;
    if (!headless && !HasDisplay()) {
        Log::Info("main: no display found, running headless");
        headless = true;
    }
    PublisherSdkOptions sdkOptions = PublisherSdkOptions::Defaults(headless);
    for (std::size_t i = 0; i + 1 < options.extra.size(); i += 2) {
        std::string error;
        if (options.extra[i].starts_with("--sdk-") && !sdkOptions.Apply(options.extra[i], options.extra[i + 1], error)) {
            std::fprintf(stderr, "ballet: %s\n", error.c_str());
            return 2;
        }
    }
    Haptics::SetFlashEnabled(options.Extra("--haptics-flash").has_value());

    EngineConfig config;
    config.headless = headless;
    config.rendering = true;
    config.dataDir = options.dataDir.empty() ? Paths::DefaultPersistentData() : options.dataDir;
    config.contentDir = Paths::FindContent(options.contentDir, ExecutableDir());
    config.memoryMb = options.memoryMb > 0 ? options.memoryMb : Application::ReadMemoryFromSystem();
    config.language = options.language;
    config.offline = options.offline;
    config.decodeAudio = !options.Extra("--no-audio-decode").has_value();
    if (options.seed) {
        config.seed = *options.seed;
    } else if (!headless) {
        config.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    Engine engine(std::move(config));
    PublisherSdk::Install(engine, sdkOptions);
    Log::Info("main: seed " + std::to_string(engine.Config().seed) + ", data folder " +
              engine.Config().dataDir.string());
    RegisterGame();
    SceneManager::LoadScene("Boot");

    const int frames = options.frames.value_or(headless ? 600 : -1);
    const int ran = engine.Run(frames);
    if (!engine.HasQuit()) {
        Application::Quit();
        engine.Step();
    }
    Log::Info("main: ran " + std::to_string(ran) + " frames");
    return 0;
}
