/*
 * Holds the application-wide settings, quit state, opened addresses and frame rate target in one
 * static object behind free-standing accessors. Quitting has two stages: Quit only records a
 * request, and BeginQuit marks the shutdown as started and raises the event. Configure supplies
 * the settings that the memory, language, network and headless queries answer from.
 */
#include "engine/app/Application.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <map>

namespace {
struct AppState {
    Application::Settings settings;
    bool quitRequested = false;
    bool quitting = false;
    std::vector<std::string> openedUrls;
    int targetFrameRate = -1;
    bool unknownLanguageLogged = false;  // the language is read on every text lookup: log it once
    // Held by pointer so that ResetQuit can drop all listeners by putting a new event in its
    // place. A reference taken from Quitting() is therefore no longer valid after a reset.
    std::unique_ptr<Event<>> quittingEvent = std::make_unique<Event<>>();
};
AppState& State()
{
    static AppState state;
    return state;
}

// Cuts off region, encoding and modifier before the lookup: "fr_CA.UTF-8" becomes "fr" and then
// "French". Codes not in the table, such as "C", give an empty string, which SystemLanguage takes
// as unknown.
std::string LanguageFromLocale(std::string locale)
{
    static const std::map<std::string, std::string> names = {
        {"en", "English"},  {"fr", "French"},  {"de", "German"},    {"es", "Spanish"},  {"it", "Italian"},
        {"pt", "Portuguese"}, {"ru", "Russian"}, {"ja", "Japanese"}, {"ko", "Korean"},   {"zh", "ChineseSimplified"},
        {"nl", "Dutch"},    {"pl", "Polish"},  {"tr", "Turkish"},   {"ar", "Arabic"},   {"th", "Thai"},
        {"vi", "Vietnamese"}, {"id", "Indonesian"}};
    const auto cut = locale.find_first_of("_.@");
    if (cut != std::string::npos) {
        locale.resize(cut);
    }
    const auto it = names.find(locale);
    return it == names.end() ? std::string() : it->second;
}
}  // namespace

void Application::Quit() { State().quitRequested = true; }
bool Application::IsQuitting() { return State().quitting; }
bool Application::QuitRequested() { return State().quitRequested; }
Event<>& Application::Quitting() { return *State().quittingEvent; }

void Application::BeginQuit()
{
    if (State().quitting) {
        return;
    }
    // Set before the event is raised, so listeners see IsQuitting() as true and a listener that
    // calls BeginQuit again returns at once.
    State().quitting = true;
    State().quittingEvent->Invoke();
}

// The settings and the frame rate target are kept; only the quit state and the list of opened
// addresses start afresh.
void Application::ResetQuit()
{
    State().quitRequested = false;
    State().quitting = false;
    State().quittingEvent = std::make_unique<Event<>>();
    State().openedUrls.clear();
}

void Application::OpenURL(const std::string& url)
{
    // Recorded before the headless check, so OpenedUrls() also lists addresses that were never
    // passed to SDL.
    State().openedUrls.push_back(url);
    Log::Info("Application->OpenURL: " + url);
    if (!State().settings.headless && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("Application->OpenURL: ") + SDL_GetError());
    }
}

const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }
int Application::SystemMemorySize() { return State().settings.memoryMb; }

int Application::ReadMemoryFromSystem()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemTotal:", 0) == 0) {
            // Skips the nine characters of "MemTotal:". The value is in kilobytes, so 16384000
            // becomes 16000 MB.
            std::istringstream fields(line.substr(9));
            long long kilobytes = 0;
            if (fields >> kilobytes && kilobytes > 0) {
                return static_cast<int>(kilobytes / 1024);
            }
        }
    }
    Log::Warning("Application->ReadMemoryFromSystem: /proc/meminfo unreadable, assuming 4096 MB");
    return 4096;
}

// A configured language wins and is returned unchecked, then comes LANG, then English.
std::string Application::SystemLanguage()
{
    std::string language = State().settings.language;
    if (language.empty()) {
        const char* lang = std::getenv("LANG");
        // getenv returns null for an unset variable, and a std::string must not be built from
        // null.
        language = LanguageFromLocale(lang != nullptr ? lang : "");
    }
    if (language.empty()) {
        if (!State().unknownLanguageLogged) {
            State().unknownLanguageLogged = true;
            Log::Info("Application->SystemLanguage: unknown system language, using English");
        }
        return "English";
    }
    return language;
}

bool Application::IsInternetReachable() { return !State().settings.offline; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Application::TargetFrameRate() { return State().targetFrameRate; }
bool Application::IsHeadless() { return State().settings.headless; }

bool Application::IsDevelopmentBuild()
{
#ifdef GAME_DEBUG_TOOLS
    return true;
#else
    return false;
#endif
}

void Application::Configure(const Settings& settings)
{
    State().settings = settings;
    // New settings may lead to another unknown language, which should be logged once again.
    State().unknownLanguageLogged = false;
}
