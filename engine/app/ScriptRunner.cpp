/*
 * Plays a text script against the running engine at the end of its frames. The constructor splits
 * the text into commands, and OnEndOfFrame executes them one after another until one sets a wait,
 * which later frames check before going on. Execute looks in the built-in table first, then among
 * the handlers that modules registered. Input commands hand their events to the injector and wait
 * for it to be idle, so the next command comes after them. A line that fails is logged and
 * counted, and the script goes on.
 */
#include "engine/app/ScriptRunner.h"

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/File.h"
#include "engine/input/InputInjector.h"
#include "engine/input/ScreenPointOf.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <sstream>

namespace {

constexpr int DefaultWaitForFrames = 600;
constexpr int ScreenshotFrames = 3;  // a headless render happens in the frame after the request

// Built on first use, so a module may register a command even from a static initialiser that runs
// before this file's own.
std::map<std::string, ScriptRunner::CommandHandler, std::less<>>& Extensions()
{
    static std::map<std::string, ScriptRunner::CommandHandler, std::less<>> handlers;
    return handlers;
}

std::optional<float> ParseNumber(const std::string& text)
{
    std::istringstream in(text);
    float value = 0.f;
    in >> value;
    // The number must be the whole text: "12" ends at the end of the stream and passes, while "12
    // " leaves a character over and is refused. Empty text fails at the read.
    if (in.fail() || !in.eof()) {
        return std::nullopt;
    }
    return value;
}

// Goes through ParseNumber, so "3.0" is read as 3 and "2.5" is refused rather than cut to 2.
std::optional<int> ParseInt(const std::string& text)
{
    const auto value = ParseNumber(text);
    if (!value || std::floor(*value) != *value) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// "x y" at words[first], words[first + 1].
std::optional<Vector2> ParsePoint(const std::vector<std::string>& words, std::size_t first)
{
    if (words.size() < first + 2) {
        return std::nullopt;
    }
    const auto x = ParseNumber(words[first]);
    const auto y = ParseNumber(words[first + 1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return Vector2(*x, *y);
}

std::optional<EKeyCode> ParseKey(const std::string& name)
{
    if (name == "back" || name == "escape") {
        return EKeyCode::Escape;
    }
    if (name == "f1") {
        return EKeyCode::F1;
    }
    if (name == "f6") {
        return EKeyCode::F6;
    }
    if (name == "f12") {
        return EKeyCode::F12;
    }
    return std::nullopt;
}

std::optional<bool> ParseBool(const std::string& text)
{
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    return std::nullopt;
}

std::string PrefText(const PrefsValue& value)
{
    if (const int* i = std::get_if<int>(&value)) {
        return std::to_string(*i);
    }
    if (const float* f = std::get_if<float>(&value)) {
        // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000" in the failure
        // message.
        std::ostringstream out;
        out << *f;
        return out.str();
    }
    // Int and float are dealt with above, so a string is what is left.
    return std::get<std::string>(value);
}

// Floats match within a tolerance that grows with the expected value: 2000 allows about 0.02,
// while 1 or less allows 0.00001. An expected text that is no number never matches a float. Ints
// and strings must match as text, so "07" does not match a stored 7.
bool PrefMatches(const PrefsValue& value, const std::string& expected)
{
    if (const float* f = std::get_if<float>(&value)) {
        const auto wanted = ParseNumber(expected);
        return wanted && std::abs(*f - *wanted) <= 1e-5f * std::max(1.f, std::abs(*wanted));
    }
    return PrefText(value) == expected;
}

}  // namespace

// Registering a word again replaces its handler. A built-in command that takes the same number of
// words still wins, because Execute looks there first.
void ScriptRunner::RegisterCommand(std::string word, CommandHandler handler)
{
    Extensions()[std::move(word)] = std::move(handler);
}

ScriptRunner::ScriptRunner(std::string text, std::string name) : m_name(std::move(name))
{
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so the number in a failure message is the line in
        // the script.
        ++number;
        auto words = SplitWords(line);
        // Collected before the script runs, so that NoteLogLine knows what to look for from the
        // first log line on. By the time the command itself is executed, the line may be long
        // past.
        if (words.size() == 2 && words[0] == "expect-log") {
            m_expectedLogTexts.insert(words[1]);
        }
        // Blank and comment lines are dropped here, so each command has at least one word; Fail
        // and Execute rely on that when they take the first.
        if (!words.empty()) {
            m_commands.push_back({number, std::move(words)});
        }
    }
}

// Keeps only which expected texts were seen, not the lines themselves, so memory does not grow
// with the log. A text already seen is not searched for again.
void ScriptRunner::NoteLogLine(const LogLine& line)
{
    for (const std::string& text : m_expectedLogTexts) {
        if (!m_seenLogTexts.contains(text) && line.text.find(text) != std::string::npos) {
            m_seenLogTexts.insert(text);
        }
    }
}

// Returns null when the file cannot be read. Check for that before Install, which dereferences the
// runner.
std::unique_ptr<ScriptRunner> ScriptRunner::FromFile(const std::filesystem::path& path)
{
    const auto text = File::ReadAllText(path);
    if (!text) {
        Log::Error("ScriptRunner->FromFile: cannot read " + path.string());
        return nullptr;
    }
    return std::make_unique<ScriptRunner>(*text, path.filename().string());
}

// Hands the runner to the engine, which owns it from then on; the returned reference is good only
// as long as the engine keeps its systems. It is taken before the move, which empties the pointer.
ScriptRunner& ScriptRunner::Install(std::unique_ptr<ScriptRunner> runner)
{
    ScriptRunner& installed = *runner;
    Engine::Current().AddSystem(std::move(runner));
    return installed;
}

// Splits at spaces and tabs, with quotes to keep spaces and # to start a comment: tapobj
// "Menu/Play Button" # start gives the two words tapobj and Menu/Play Button. Quotes may also
// stand inside a word, so a"b c"d is the one word ab cd. A quote left open runs to the end of the
// line.
std::vector<std::string> ScriptRunner::SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        // Only reached outside quotes, so a quoted # is an ordinary character. Outside them it
        // ends the line even in mid-word.
        if (c == '#') {
            break;
        }
        if (c == '"') {
            quoted = true;
            // Marks a word as begun even if nothing follows, so "" gives an empty word instead of
            // vanishing.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // Several blanks in a row end just one word. The carriage return counts as a blank, so
            // scripts with Windows line ends read the same.
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

void ScriptRunner::Fail(const Command& command, const std::string& message)
{
    ++m_failures;
    Log::Error("ScriptRunner->" + command.words.front() + ": " + m_name + ":" + std::to_string(command.line) + ": " +
               message);
}

void ScriptRunner::OnEndOfFrame()
{
    // Commands that set no wait all run in the same frame; the loop leaves only for a wait that is
    // not over or at the end of the script.
    while (true) {
        if (m_wait.kind != EWait::None) {
            if (!WaitIsOver()) {
                return;
            }
            m_wait = Wait{};
        }
        if (m_next >= m_commands.size()) {
            return;
        }
        // Moved on before the command runs, so a command that fails or waits is not executed
        // again.
        const Command& command = m_commands[m_next++];
        // WaitIsOver names this command if its wait times out. The pointer stays good because
        // m_commands no longer changes after the constructor.
        m_waitingCommand = &command;
        Execute(command);
    }
}

bool ScriptRunner::WaitIsOver()
{
    switch (m_wait.kind) {
    case EWait::None:
        return true;
    case EWait::Frames:
        // A "wait 30" executed in frame 100 is over at the end of frame 130; "wait 0" is over at
        // once, in the same frame.
        return Time::FrameCount() >= m_wait.untilFrame;
    case EWait::Seconds:
        // The small margin keeps rounding in the summed time from costing one more frame.
        return Time::UnscaledTime() >= m_wait.untilTime - 1e-6;
    case EWait::InputIdle:
        return InputInjector::Current().IsIdle();
    case EWait::Object:
        // Looked for before the limit is checked, so an object that appears in the very last frame
        // still counts. One that is already there costs no frame at all.
        if (GameObject::Find(m_wait.path) != nullptr) {
            return true;
        }
        if (Time::FrameCount() >= m_wait.untilFrame) {
            Fail(*m_waitingCommand, "\"" + m_wait.path + "\" did not appear");
            // A wait that runs out is a failure but still ends, or the script would hang here.
            return true;
        }
        return false;
    case EWait::Screenshot:
        if (!ScreenCapture::IsCapturePending()) {
            return true;
        }
        if (Time::FrameCount() >= m_wait.untilFrame) {
            Fail(*m_waitingCommand, "the screenshot was not taken");
            return true;
        }
        return false;
    }
    return true;
}

// Reports its own failure, either no such active object or one off the screen, so a caller only
// has to skip its input when the result is empty.
std::optional<Vector2> ScriptRunner::ObjectPoint(const Command& command, const std::string& path)
{
    GameObject* object = GameObject::Find(path);
    if (object == nullptr) {
        Fail(command, "no active object \"" + path + "\"");
        return std::nullopt;
    }
    auto point = ScreenPointOf(*object);
    if (!point) {
        Fail(command, "\"" + path + "\" is not on the screen");
    }
    return point;
}

// One row a command: its word, how many words may follow it, the handler (false when the words
// cannot be read, which fails the line) and its line of help.
std::span<const ScriptRunner::BuiltinCommand> ScriptRunner::BuiltinCommands()
{
    // A handler that has already called Fail returns true, because false would make Execute count
    // the same line a second time.
    static const BuiltinCommand table[] = {
        {"wait", {1}, "wait 30 | wait 1.5s: frames, or unscaled seconds",
         [](ScriptRunner& r, const Command& c) {
             const std::string& amount = c.words[1];
             // The trailing s tells seconds from frames: "1.5s" is cut to "1.5", while "30" has no
             // s and must be a whole number. A lone "s" leaves empty text, which is refused.
             if (!amount.empty() && amount.back() == 's') {
                 const auto seconds = ParseNumber(amount.substr(0, amount.size() - 1));
                 if (seconds) {
                     r.m_wait = {EWait::Seconds, 0, Time::UnscaledTime() + *seconds, {}};
                 }
                 return seconds.has_value();
             }
             const auto frames = ParseInt(amount);
             if (frames) {
                 r.m_wait = {EWait::Frames, Time::FrameCount() + *frames, 0.0, {}};
             }
             return frames.has_value();
         }},
        {"waitfor", {1, 3}, "waitfor \"Path/To/Object\" [max 600]: until an active object is there",
         [](ScriptRunner& r, const Command& c) {
             const auto& w = c.words;
             if (w.size() == 4 && w[2] != "max") {
                 return false;
             }
             const auto frames = w.size() == 4 ? ParseInt(w[3]) : std::optional<int>(DefaultWaitForFrames);
             if (frames) {
                 // With "max 120" in frame 50, the wait gives up in frame 170.
                 r.m_wait = {EWait::Object, Time::FrameCount() + *frames, 0.0, w[1]};
             }
             return frames.has_value();
         }},
        {"tap", {2}, "tap x y: a tap at a screen point",
         [](ScriptRunner& r, const Command& c) {
             const auto point = ParsePoint(c.words, 1);
             if (point) {
                 InputInjector::Current().Tap(*point);
                 r.WaitForInput();
             }
             return point.has_value();
         }},
        {"tapobj", {1}, "tapobj \"Path\": a tap on an object's screen point",
         [](ScriptRunner& r, const Command& c) {
             if (const auto point = r.ObjectPoint(c, c.words[1])) {
                 InputInjector::Current().Tap(*point);
                 r.WaitForInput();
             }
             return true;
         }},
        {"dragobj", {4}, "dragobj \"Path\" x y frames: a drag from an object to a screen point",
         [](ScriptRunner& r, const Command& c) {
             const auto to = ParsePoint(c.words, 2);
             const auto frames = ParseInt(c.words[4]);
             // The numbers are checked before the object is looked up, so a badly written line is
             // reported as unreadable whether or not the object is there.
             if (!to || !frames) {
                 return false;
             }
             // The start point is taken once, now; the drag does not follow an object that moves
             // afterwards.
             if (const auto from = r.ObjectPoint(c, c.words[1])) {
                 InputInjector::Current().Drag(*from, *to, *frames);
                 r.WaitForInput();
             }
             return true;
         }},
        {"drag", {5}, "drag x0 y0 x1 y1 frames: a drag between screen points",
         [](ScriptRunner& r, const Command& c) {
             const auto from = ParsePoint(c.words, 1);
             const auto to = ParsePoint(c.words, 3);
             const auto frames = ParseInt(c.words[5]);
             if (!from || !to || !frames) {
                 return false;
             }
             InputInjector::Current().Drag(*from, *to, *frames);
             r.WaitForInput();
             return true;
         }},
        {"down", {3}, "down id x y: a pointer goes down", &ScriptRunner::RunPointer},
        {"move", {3}, "move id x y: a pointer that is down moves", &ScriptRunner::RunPointer},
        {"up", {3}, "up id x y: a pointer goes up", &ScriptRunner::RunPointer},
        {"key", {1}, "key back|f1|f6|f12: a key press",
         [](ScriptRunner& r, const Command& c) {
             const auto key = ParseKey(c.words[1]);
             if (key) {
                 InputInjector::Current().PressKey(*key);
                 r.WaitForInput();
             }
             return key.has_value();
         }},
        {"focus", {1}, "focus true|false: the window gains or loses focus",
         [](ScriptRunner& r, const Command& c) {
             const auto focus = ParseBool(c.words[1]);
             if (focus) {
                 InputInjector::Current().Focus(*focus);
                 r.WaitForInput();
             }
             return focus.has_value();
         }},
        {"utc", {1}, "utc +25h: moves the headless clock's UTC time on",
         [](ScriptRunner& r, const Command& c) {
             const std::string& amount = c.words[1];
             // Needs the plus, the h and something between them, so "+h" is refused. For "+25h"
             // the text taken below is the 2 characters from index 1, "25".
             if (amount.size() <= 2 || amount.front() != '+' || amount.back() != 'h') {
                 return false;
             }
             const auto hours = ParseNumber(amount.substr(1, amount.size() - 2));
             if (!hours) {
                 return false;
             }
             // Only a ManualClock can be moved. With any other clock the line was readable but
             // cannot be done, hence its own message.
             auto* clock = dynamic_cast<ManualClock*>(&Engine::Current().Clock());
             if (clock == nullptr) {
                 r.Fail(c, "the clock can only be moved in headless runs");
             } else {
                 clock->AdvanceUtc(*hours);
             }
             return true;
         }},
        {"screenshot", {1}, "screenshot out.png: writes the next drawn frame",
         [](ScriptRunner& r, const Command& c) {
             // Fails at once, as there is no device to draw the frame that the capture would wait
             // for.
             if (RenderDevice::Current() == nullptr) {
                 r.Fail(c, "nothing is drawn in this run");
                 return true;
             }
             ScreenCapture::CaptureScreenshot(c.words[1]);
             // Holds the script until the capture is done, so a later command cannot change the
             // scene before the picture is taken.
             r.m_wait = {EWait::Screenshot, Time::FrameCount() + ScreenshotFrames, 0.0, {}};
             return true;
         }},
        {"expect-pref", {2}, "expect-pref KEY VALUE: a saved value",
         [](ScriptRunner& r, const Command& c) {
             const auto& w = c.words;
             const PrefsValue* value = Prefs::GetStore()->Find(w[1]);
             if (value == nullptr) {
                 r.Fail(c, w[1] + " is not set, expected " + w[2]);
             } else if (!PrefMatches(*value, w[2])) {
                 r.Fail(c, w[1] + " is " + PrefText(*value) + ", expected " + w[2]);
             }
             return true;
         }},
        {"expect-log", {1}, "expect-log \"text\": a log line since the start contains the text",
         [](ScriptRunner& r, const Command& c) {
             // Does not wait: the text must have been logged before this command is reached.
             if (!r.m_seenLogTexts.contains(c.words[1])) {
                 r.Fail(c, "no log line contains \"" + c.words[1] + "\"");
             }
             return true;
         }},
        {"expect-absent", {1}, "expect-absent \"Path/To/Object\": no active object there",
         [](ScriptRunner& r, const Command& c) {
             if (GameObject::Find(c.words[1]) != nullptr) {
                 r.Fail(c, "\"" + c.words[1] + "\" is still there");
             }
             return true;
         }},
        {"expect-scene", {1}, "expect-scene Name: the scene is loaded",
         [](ScriptRunner& r, const Command& c) {
             if (!SceneManager::GetSceneByName(c.words[1]).IsLoaded()) {
                 r.Fail(c, "scene " + c.words[1] + " is not loaded");
             }
             return true;
         }},
        {"quit", {0}, "quit: ends the run",
         [](ScriptRunner&, const Command&) {
             // Engine::Step looks for the request only after the end-of-frame hooks, so commands
             // below this one still run in this frame until one of them waits.
             Application::Quit();
             return true;
         }},
    };
    return table;
}

// Shared by down, move and up, told apart by the command word. The id lets a script hold several
// pointers at once, for example down 0 and down 1 before either goes up.
bool ScriptRunner::RunPointer(ScriptRunner& runner, const Command& command)
{
    const auto& w = command.words;
    const auto id = ParseInt(w[1]);
    const auto point = ParsePoint(w, 2);
    if (!id || !point) {
        return false;
    }
    InputInjector& input = InputInjector::Current();
    if (w[0] == "down") {
        input.PointerDown(*id, *point);
    } else if (w[0] == "move") {
        input.PointerMove(*id, *point);
    } else {
        // Only "up" is left, as the table sends no other word here.
        input.PointerUp(*id, *point);
    }
    runner.WaitForInput();
    return true;
}

std::string ScriptRunner::Usage()
{
    std::string usage;
    for (const BuiltinCommand& row : BuiltinCommands()) {
        usage.append("  ").append(row.help).append("\n");
    }
    // Lists the modules' commands registered so far, so call it after the modules have added
    // theirs.
    for (const auto& [word, handler] : Extensions()) {
        usage.append("  ").append(word).append(" (added by a module)\n");
    }
    return usage;
}

void ScriptRunner::Execute(const Command& command)
{
    const std::string& word = command.words.front();
    const std::size_t argCount = command.words.size() - 1;
    const auto builtins = BuiltinCommands();
    const auto row = std::find_if(builtins.begin(), builtins.end(), [&](const BuiltinCommand& candidate) {
        // The number of words is part of the match. A built-in word with another count falls
        // through to the extensions, so a module can add a further form of the same command.
        return candidate.word == word && candidate.arity.Accepts(argCount);
    });
    if (row != builtins.end()) {
        if (!row->run(*this, command)) {
            Fail(command, "cannot read this line");
        }
        return;
    }
    if (const auto it = Extensions().find(word); it != Extensions().end()) {
        std::string error;
        // The handler gets all the words, its own command word first, and on false leaves its
        // reason in error.
        if (!it->second(command.words, error)) {
            Fail(command, error);
        }
        return;
    }
    // Reached by an unknown word, and by a built-in one with a wrong number of words that no
    // module handles.
    Fail(command, "cannot read this line");
}
