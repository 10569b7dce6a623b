/*
 * Sends each log line to stderr, to an optional file and to the registered captures. All of them
 * hang off one LogState for the whole process, which also holds the current frame number stamped
 * on each line. A LogCapture adds its own address to that state when built and takes it out when
 * destroyed, so Write can use plain pointers. The file is owned by the state and stays open until
 * it is closed or replaced.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace {

struct LogState {
    std::int64_t frame = 0;
    ELogLevel consoleLevel = ELogLevel::Info;
    bool consoleEnabled = true;
    std::unique_ptr<std::ofstream> file;
    std::vector<LogCapture*> captures;
};

LogState& State()
{
    // Built on first use, so logging already works while other static objects are being
    // constructed.
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(ELogLevel level)
{
    switch (level) {
    case ELogLevel::Verbose: return "verbose";
    case ELogLevel::Info: return "info";
    case ELogLevel::Warning: return "warning";
    case ELogLevel::Error: return "error";
    }
    // Reached only by a value outside the four listed levels.
    return "?";
}

void Log::Verbose(std::string_view text) { Write(ELogLevel::Verbose, text); }
void Log::Info(std::string_view text) { Write(ELogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(ELogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(ELogLevel::Error, text); }

void Log::Write(ELogLevel level, std::string_view text)
{
    LogState& state = State();
    // Level and switch apply to the console alone; the file and the captures receive lines of
    // every level.
    if (state.consoleEnabled && level >= state.consoleLevel) {
        // A string_view need not end in a null character, so the length is passed along with the
        // pointer.
        std::fprintf(stderr, "[%lld %s] %.*s\n", static_cast<long long>(state.frame), LevelName(level),
                     static_cast<int>(text.size()), text.data());
    }
    if (state.file) {
        *state.file << '[' << state.frame << ' ' << LevelName(level) << "] " << text << '\n';
    }
    for (LogCapture* capture : state.captures) {
        capture->Take(LogLine{level, state.frame, std::string(text)});
    }
}

void Log::SetFrame(std::int64_t frame) { State().frame = frame; }
void Log::SetConsoleLevel(ELogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

void Log::OpenFile(const std::filesystem::path& path)
{
    auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file) {
        // The previous file is closed before the warning, which therefore goes to the console and
        // captures but not into the old file.
        State().file.reset();
        Warning("Log->OpenFile: cannot write " + path.string());
        return;
    }
    State().file = std::move(file);
}

void Log::CloseFile() { State().file.reset(); }

void Log::Flush()
{
    if (State().file) {
        State().file->flush();
    }
    std::fflush(stderr);
}

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::LogCapture(LineHandler onLine) : m_onLine(std::move(onLine)) { State().captures.push_back(this); }

void LogCapture::Take(LogLine line)
{
    // A capture with a handler passes lines on and stores none, so its searches, counts and Dump
    // find nothing.
    if (m_onLine) {
        m_onLine(line);
    } else {
        m_lines.push_back(std::move(line));
    }
}

LogCapture::~LogCapture()
{
    // Without this, the next Write would call into a destroyed capture.
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view text) const { return CountContaining(text) > 0; }

bool LogCapture::Contains(ELogLevel level, std::string_view text) const
{
    // Level and text must match on the same line, and the search is case-sensitive.
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(ELogLevel level) const
{
    return static_cast<int>(
        std::count_if(m_lines.begin(), m_lines.end(), [&](const LogLine& line) { return line.level == level; }));
}

int LogCapture::CountContaining(std::string_view text) const
{
    // Counts lines, not occurrences: a line that holds the text twice adds 1, and an empty text
    // matches every stored line.
    return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const LogLine& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

std::string LogCapture::Dump() const
{
    std::string out;
    for (const LogLine& line : m_lines) {
        // A warning "low" from frame 12 becomes "[12 warning] low", the same layout as in the
        // console and the file.
        out += '[' + std::to_string(line.frame) + ' ' + Log::LevelName(line.level) + "] " + line.text + '\n';
    }
    return out;
}
