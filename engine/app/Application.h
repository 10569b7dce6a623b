#pragma once
#include "engine/core/Event.h"

#include <string>
#include <vector>

// Process-level facts and requests: quit, URLs, device memory, language, reachability.
class Application {
public:
    static void Quit();
    [[nodiscard]] static bool IsQuitting();
    [[nodiscard]] static bool QuitRequested();
    static Event<>& Quitting();

    static void OpenURL(const std::string& url);
    [[nodiscard]] static const std::vector<std::string>& OpenedUrls();

    [[nodiscard]] static int SystemMemorySize();  // MB
    [[nodiscard]] static int ReadMemoryFromSystem();  // MemTotal of /proc/meminfo in MB, 4096 when unreadable
    [[nodiscard]] static std::string Platform() { return "Linux"; }
    // The system language's English name ("English", "French", ...); English when unknown.
    [[nodiscard]] static std::string SystemLanguage();
    [[nodiscard]] static bool IsInternetReachable();
    static void SetTargetFrameRate(int fps);
    [[nodiscard]] static int TargetFrameRate();
    [[nodiscard]] static bool IsDevelopmentBuild();
    [[nodiscard]] static bool IsEditor() { return false; }
    [[nodiscard]] static bool IsHeadless();

    // Set up by the engine from its configuration.
    struct Settings {
        bool headless = true;
        int memoryMb = 4096;
        std::string language;  // empty: from LANG
        bool offline = false;
    };
    static void Configure(const Settings& settings);
    static void ResetQuit();
    static void BeginQuit();
};
