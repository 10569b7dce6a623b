#pragma once
#include "engine/core/Log.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// "--screenshot FILE[@FRAME]": the frame counts from 1; none means the last frame of the run.
struct ScreenshotRequest {
    std::filesystem::path path;
    std::optional<int> frame;
};

struct CommandLine;

// One option of the executable: its names, the placeholder of its one value (empty for an option
// that takes none), the line "--help" prints for it, and what it does to the parsed options.
struct CommandLineOption {
    // Stores `value` (empty for an option without one) in `options`; the error, or empty when accepted.
    using Handler = std::string (*)(CommandLine& options, std::string_view name, const std::string& value);

    std::string_view name;       // "--frames"
    std::string_view shortName;  // "-h", or empty
    std::string_view valueName;  // "N", "FILE"...; empty: the option takes no value
    std::string_view help;
    Handler handle = nullptr;

    [[nodiscard]] bool TakesValue() const { return !valueName.empty(); }
    // "  --frames N    stop after N frames ..." as "--help" prints it.
    [[nodiscard]] std::string UsageLine() const;
};

// The executable's options, parsed by the table of Options(). Unknown or malformed options make
// Parse fail with a message and the usage text to print after it.
struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::filesystem::path script;
    std::vector<ScreenshotRequest> screenshots;  // the option may be given several times
    std::optional<float> frameSeconds;           // "--dt": the headless frame step
    std::optional<std::int64_t> utcStartTicks;   // "--utc": the headless clock's start
    int memoryMb = 0;                            // 0: read from the system
    std::string language;
    bool offline = false;
    std::optional<ELogLevel> logLevel;
    std::vector<std::string> extra;  // options other modules read (SDK, safe area, size...)

    [[nodiscard]] static std::span<const CommandLineOption> Options();
    // Every option, one line each, under a line saying how to run the game.
    [[nodiscard]] static std::string Usage();

    static struct CommandLineResult Parse(const std::vector<std::string>& args);
    [[nodiscard]] std::optional<std::string> Extra(const std::string& name) const;  // "--name" value
    // "--size WxH"; none when absent or malformed.
    [[nodiscard]] std::optional<glm::ivec2> Size() const;
};

struct CommandLineResult {
    std::optional<CommandLine> options;
    std::string error;
    std::string usage;  // on an error: the option's own line, or every option for an unknown one
};
