#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/math/MathTypes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Runs a script of input and checks, one command a line ("#" starts a comment), at the end of each
// frame so that the input it queues is seen from the next frame on:
//   wait 30 | wait 1.5s | waitfor "Path/To/Object" [max 600]
//   tap x y | tapobj "Path" | dragobj "Path" x y frames | drag x0 y0 x1 y1 frames
//   down|move|up id x y | key back|f1|f6|f12 | focus true|false | utc +25h
//   screenshot out.png | expect-pref KEY VALUE | expect-log "text" | expect-scene Name
//   expect-absent "Path/To/Object" (no active object there) | quit
// Usage() prints one help line per command. Commands that queue input wait until it has all been
// applied. Modules add their own command words (the SDK stand-in adds "sdk"). A failed expectation
// or a bad line is logged ("ScriptRunner-><command>: <script>:<line>: ...") and the script goes on; Failed() reports it.
class ScriptRunner final : public EngineSystem {
public:
    // Runs `words` (the command word first); false with `error` set when the command failed.
    using CommandHandler = std::function<bool(const std::vector<std::string>& words, std::string& error)>;
    static void RegisterCommand(std::string word, CommandHandler handler);

    ScriptRunner(std::string text, std::string name);
    // Null, logged, when the file cannot be read.
    [[nodiscard]] static std::unique_ptr<ScriptRunner> FromFile(const std::filesystem::path& path);
    // Hands the runner to the running engine, which runs it from the end of this frame on.
    static ScriptRunner& Install(std::unique_ptr<ScriptRunner> runner);

    [[nodiscard]] bool IsFinished() const { return m_next >= m_commands.size() && m_wait.kind == EWait::None; }
    [[nodiscard]] bool Failed() const { return m_failures > 0; }
    [[nodiscard]] int FailureCount() const { return m_failures; }

    void OnEndOfFrame() override;

    // Splits a line into words; double quotes keep spaces; "#" outside quotes ends the line.
    [[nodiscard]] static std::vector<std::string> SplitWords(const std::string& line);
    // One line of help for each command, then the words modules added.
    [[nodiscard]] static std::string Usage();

private:
    struct Command {
        int line = 0;
        std::vector<std::string> words;
    };
    enum class EWait { None, Frames, Seconds, Object, InputIdle, Screenshot };
    struct Wait {
        EWait kind = EWait::None;
        std::int64_t untilFrame = 0;
        double untilTime = 0.0;
        std::string path;
    };

    // The numbers of words that may follow a command word: one count, or two.
    struct Arity {
        constexpr Arity(std::size_t only) : count(only) {}
        constexpr Arity(std::size_t one, std::size_t other) : count(one), alternative(other) {}
        std::size_t count;
        std::optional<std::size_t> alternative;
        [[nodiscard]] bool Accepts(std::size_t argCount) const { return argCount == count || argCount == alternative; }
    };
    struct BuiltinCommand {
        std::string_view word;
        Arity arity;
        std::string_view help;
        bool (*run)(ScriptRunner& runner, const Command& command);
    };
    [[nodiscard]] static std::span<const BuiltinCommand> BuiltinCommands();
    static bool RunPointer(ScriptRunner& runner, const Command& command);

    void Execute(const Command& command);
    void WaitForInput() { m_wait.kind = EWait::InputIdle; }
    [[nodiscard]] std::optional<Vector2> ObjectPoint(const Command& command, const std::string& path);
    [[nodiscard]] bool WaitIsOver();
    void Fail(const Command& command, const std::string& message);
    void NoteLogLine(const LogLine& line);

    std::string m_name;
    std::vector<Command> m_commands;
    std::size_t m_next = 0;
    Wait m_wait;
    const Command* m_waitingCommand = nullptr;
    int m_failures = 0;
    // Only whether each text an "expect-log" asks for was logged is kept, not the lines: a script
    // may run for thousands of levels.
    std::set<std::string> m_expectedLogTexts;
    std::set<std::string> m_seenLogTexts;
    LogCapture m_log{[this](const LogLine& line) { NoteLogLine(line); }};
};
