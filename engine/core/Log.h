#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class ELogLevel { Verbose = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
    ELogLevel level = ELogLevel::Info;
    std::int64_t frame = 0;
    std::string text;
};

// The engine's one log. Lines go to stderr (from the minimum level up), to an optional file and to
// every live LogCapture. Each line carries the frame number the engine reports.
class Log {
public:
    static void Verbose(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(ELogLevel level, std::string_view text);

    static void SetFrame(std::int64_t frame);
    static void SetConsoleLevel(ELogLevel level);
    static void SetConsoleEnabled(bool enabled);
    static void OpenFile(const std::filesystem::path& path);  // truncates; "logs/last.log"
    static void CloseFile();
    static void Flush();

    static const char* LevelName(ELogLevel level);
};

// Collects every line written while it lives; tests read it back. Given a function, it hands each
// line to it instead and keeps none, so a capture that lives as long as the game stays small.
class LogCapture {
public:
    using LineHandler = std::function<void(const LogLine& line)>;

    LogCapture();
    explicit LogCapture(LineHandler onLine);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return m_lines; }
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] bool Contains(ELogLevel level, std::string_view text) const;
    [[nodiscard]] int Count(ELogLevel level) const;
    [[nodiscard]] int CountContaining(std::string_view text) const;
    [[nodiscard]] std::string Dump() const;  // all lines, for failure messages
    void Clear() { m_lines.clear(); }

private:
    friend class Log;
    void Take(LogLine line);

    std::vector<LogLine> m_lines;
    LineHandler m_onLine;
};
