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

#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace {

constexpr int DefaultWaitForFrames = 600;
constexpr int ScreenshotFrames = 3;  // a headless render happens in the frame after the request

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
    if (in.fail() || !in.eof()) {
        return std::nullopt;
    }
    return value;
}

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
        std::ostringstream out;
        out << *f;
        return out.str();
    }
    return std::get<std::string>(value);
}

bool PrefMatches(const PrefsValue& value, const std::string& expected)
{
    if (const float* f = std::get_if<float>(&value)) {
        const auto wanted = ParseNumber(expected);
        return wanted && std::abs(*f - *wanted) <= 1e-5f * std::max(1.f, std::abs(*wanted));
    }
    return PrefText(value) == expected;
}

}  // namespace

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
        ++number;
        auto words = SplitWords(line);
        if (words.size() == 2 && words[0] == "expect-log") {
            m_expectedLogTexts.insert(words[1]);
        }
        if (!words.empty()) {
            m_commands.push_back({number, std::move(words)});
        }
    }
}

void ScriptRunner::NoteLogLine(const LogLine& line)
{
    for (const std::string& text : m_expectedLogTexts) {
        if (!m_seenLogTexts.contains(text) && line.text.find(text) != std::string::npos) {
            m_seenLogTexts.insert(text);
        }
    }
}

std::unique_ptr<ScriptRunner> ScriptRunner::FromFile(const std::filesystem::path& path)
{
    const auto text = File::ReadAllText(path);
    if (!text) {
        Log::Error("ScriptRunner->FromFile: cannot read " + path.string());
        return nullptr;
    }
    return std::make_unique<ScriptRunner>(*text, path.filename().string());
}

ScriptRunner& ScriptRunner::Install(std::unique_ptr<ScriptRunner> runner)
{
    ScriptRunner& installed = *runner;
    Engine::Current().AddSystem(std::move(runner));
    return installed;
}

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
        if (c == '#') {
            break;
        }
        if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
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
        const Command& command = m_commands[m_next++];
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
        return Time::FrameCount() >= m_wait.untilFrame;
    case EWait::Seconds:
        return Time::UnscaledTime() >= m_wait.untilTime - 1e-6;
    case EWait::InputIdle:
        return InputInjector::Current().IsIdle();
    case EWait::Object:
        if (GameObject::Find(m_wait.path) != nullptr) {
            return true;
        }
        if (Time::FrameCount() >= m_wait.untilFrame) {
            Fail(*m_waitingCommand, "\"" + m_wait.path + "\" did not appear");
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

void ScriptRunner::Execute(const Command& command)
{
    const std::vector<std::string>& w = command.words;
    const std::string& word = w.front();
    InputInjector& input = InputInjector::Current();
    const auto waitForInput = [this] { m_wait.kind = EWait::InputIdle; };
    const auto objectPoint = [&](const std::string& path) -> std::optional<Vector2> {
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
    };

    if (word == "wait" && w.size() == 2) {
        const std::string& amount = w[1];
        if (!amount.empty() && amount.back() == 's') {
            if (const auto seconds = ParseNumber(amount.substr(0, amount.size() - 1))) {
                m_wait = {EWait::Seconds, 0, Time::UnscaledTime() + *seconds, {}};
                return;
            }
        } else if (const auto frames = ParseInt(amount)) {
            m_wait = {EWait::Frames, Time::FrameCount() + *frames, 0.0, {}};
            return;
        }
    } else if (word == "waitfor" && (w.size() == 2 || (w.size() == 4 && w[2] == "max"))) {
        const auto frames = w.size() == 4 ? ParseInt(w[3]) : std::optional<int>(DefaultWaitForFrames);
        if (frames) {
            m_wait = {EWait::Object, Time::FrameCount() + *frames, 0.0, w[1]};
            return;
        }
    } else if (word == "tap" && w.size() == 3) {
        if (const auto point = ParsePoint(w, 1)) {
            input.Tap(*point);
            waitForInput();
            return;
        }
    } else if (word == "tapobj" && w.size() == 2) {
        if (const auto point = objectPoint(w[1])) {
            input.Tap(*point);
            waitForInput();
        }
        return;
    } else if (word == "dragobj" && w.size() == 5) {
        const auto to = ParsePoint(w, 2);
        const auto frames = ParseInt(w[4]);
        if (to && frames) {
            if (const auto from = objectPoint(w[1])) {
                input.Drag(*from, *to, *frames);
                waitForInput();
            }
            return;
        }
    } else if (word == "drag" && w.size() == 6) {
        const auto from = ParsePoint(w, 1);
        const auto to = ParsePoint(w, 3);
        const auto frames = ParseInt(w[5]);
        if (from && to && frames) {
            input.Drag(*from, *to, *frames);
            waitForInput();
            return;
        }
    } else if ((word == "down" || word == "move" || word == "up") && w.size() == 4) {
        const auto id = ParseInt(w[1]);
        const auto point = ParsePoint(w, 2);
        if (id && point) {
            if (word == "down") {
                input.PointerDown(*id, *point);
            } else if (word == "move") {
                input.PointerMove(*id, *point);
            } else {
                input.PointerUp(*id, *point);
            }
            waitForInput();
            return;
        }
    } else if (word == "key" && w.size() == 2) {
        if (const auto key = ParseKey(w[1])) {
            input.PressKey(*key);
            waitForInput();
            return;
        }
    } else if (word == "focus" && w.size() == 2) {
        if (const auto focus = ParseBool(w[1])) {
            input.Focus(*focus);
            waitForInput();
            return;
        }
    } else if (word == "utc" && w.size() == 2 && w[1].size() > 2 && w[1].front() == '+' && w[1].back() == 'h') {
        if (const auto hours = ParseNumber(w[1].substr(1, w[1].size() - 2))) {
            auto* clock = dynamic_cast<ManualClock*>(&Engine::Current().Clock());
            if (clock == nullptr) {
                Fail(command, "the clock can only be moved in headless runs");
            } else {
                clock->AdvanceUtc(*hours);
            }
            return;
        }
    } else if (word == "screenshot" && w.size() == 2) {
        if (RenderDevice::Current() == nullptr) {
            Fail(command, "nothing is drawn in this run");
            return;
        }
        ScreenCapture::CaptureScreenshot(w[1]);
        m_wait = {EWait::Screenshot, Time::FrameCount() + ScreenshotFrames, 0.0, {}};
        return;
    } else if (word == "expect-pref" && w.size() == 3) {
        const PrefsValue* value = Prefs::GetStore()->Find(w[1]);
        if (value == nullptr) {
            Fail(command, w[1] + " is not set, expected " + w[2]);
        } else if (!PrefMatches(*value, w[2])) {
            Fail(command, w[1] + " is " + PrefText(*value) + ", expected " + w[2]);
        }
        return;
    } else if (word == "expect-log" && w.size() == 2) {
        if (!m_seenLogTexts.contains(w[1])) {
            Fail(command, "no log line contains \"" + w[1] + "\"");
        }
        return;
    } else if (word == "expect-absent" && w.size() == 2) {
        if (GameObject::Find(w[1]) != nullptr) {
            Fail(command, "\"" + w[1] + "\" is still there");
        }
        return;
    } else if (word == "expect-scene" && w.size() == 2) {
        if (!SceneManager::GetSceneByName(w[1]).IsLoaded()) {
            Fail(command, "scene " + w[1] + " is not loaded");
        }
        return;
    } else if (word == "quit" && w.size() == 1) {
        Application::Quit();
        return;
    } else if (const auto it = Extensions().find(word); it != Extensions().end()) {
        std::string error;
        if (!it->second(w, error)) {
            Fail(command, error);
        }
        return;
    }
    Fail(command, "cannot read this line");
}
