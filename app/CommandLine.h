#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// "--screenshot FILE[@FRAME]": the frame counts from 1; none means the last frame of the run.
struct ScreenshotRequest {
    std::filesystem::path path;
    std::optional<int> frame;
};

// The executable's options. Unknown or malformed options make Parse fail with a message.
struct CommandLine {
    bool headless = false;
    std::optional<int> frames;
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::filesystem::path script;
    std::vector<ScreenshotRequest> screenshots;  // the option may be given several times
    int memoryMb = 0;        // 0: read from the system
    std::string language;
    bool offline = false;
    std::string logLevel;
    std::vector<std::string> extra;  // options other modules read (SDK, safe area, size...)

    static struct CommandLineResult Parse(const std::vector<std::string>& args);
    [[nodiscard]] std::optional<std::string> Extra(const std::string& name) const;  // "--name" value
    // "--size WxH"; none when absent or malformed.
    [[nodiscard]] std::optional<glm::ivec2> Size() const;
};

struct CommandLineResult {
    std::optional<CommandLine> options;
    std::string error;
};
